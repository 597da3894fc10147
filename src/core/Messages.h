#pragma once
// Message texts that several commands share.
#include <QString>
#include <QStringList>

namespace Messages {
inline const QString kInputWrong = QStringLiteral("输入不正确");
inline const QString kSamePicture = QStringLiteral("导入了相同的图片");
inline const QString kUnrecognisable = QStringLiteral("不可识别的图片");
inline const QString kLoadFailed = QStringLiteral("加载失败");
inline const QString kSaveFailed = QStringLiteral("保存失败");
inline const QString kDeleteError = QStringLiteral("删除错误");
inline const QString kSaved = QStringLiteral("保存成功");
inline const QString kRealX = QStringLiteral("实际X坐标：");
inline const QString kRealY = QStringLiteral("实际Y坐标：");
// A name the rename rules refuse: a tile's, a block's.
inline const QString kTileNameWrong = QStringLiteral("错误：图片名为空或过长");
inline const QString kBlockNameWrong = QStringLiteral("图块名不可为空");

// One message for the pictures of one command that could not be read, by
// their file names: a single picture's message as ever, for several how
// many and the first few names (a box for each would keep the user
// clicking for as long as there are pictures).
// "共N张图片…：a.png、b.png、c.png 等": how many, what befell them, and the
// first few names.
inline QString countedPictures(const QStringList& names, const QString& what) {
    constexpr qsizetype kNamed = 3;
    QStringList named;
    for (const QString& n : names) {
        if (named.size() == kNamed) break;
        if (!n.isEmpty()) named << n;
    }
    QString text = QStringLiteral("共%1张图片").arg(names.size()) + what;
    if (named.isEmpty()) return text;
    text += QStringLiteral("：") + named.join(QStringLiteral("、"));
    if (names.size() > named.size()) text += QStringLiteral(" 等");
    return text;
}

inline QString unreadablePictures(const QStringList& names) {
    if (names.size() <= 1) return names.isEmpty() ? QString() : kUnrecognisable;
    return countedPictures(names, QStringLiteral("不可识别"));
}

// The same for pictures of one import that the library holds already.
inline QString samePictures(const QStringList& names) {
    if (names.size() <= 1) return names.isEmpty() ? QString() : kSamePicture;
    return countedPictures(names, QStringLiteral("已导入过，未重复导入"));
}
}  // namespace Messages
