#pragma once
// How many pictures the messages of a command name as unreadable: one for
// each "不可识别的图片", N for each "共N张图片不可识别…".
#include <QRegularExpression>
#include <QStringList>

namespace picturemessages {

inline int unreadableCount(const QStringList& messages) {
    static const QRegularExpression counted(QStringLiteral("^共(\\d+)张图片不可识别"));
    int n = 0;
    for (const QString& m : messages) {
        if (m == QStringLiteral("不可识别的图片")) ++n;
        else if (const auto match = counted.match(m); match.hasMatch()) n += match.captured(1).toInt();
    }
    return n;
}

}  // namespace picturemessages
