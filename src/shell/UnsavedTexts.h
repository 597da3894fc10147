#pragma once
// The texts of unsaved work: the title's mark, the close question, the
// offer of a recovery copy, the report of a copy that cannot be written and
// of a recovery folder that cannot be used safely.
#include <QString>

namespace UnsavedTexts {
// Leads the window caption while the design differs from what was last
// saved or loaded; at the front, it shows however narrow the title bar.
inline const QString kMark = QStringLiteral("*");
inline const QString kSaveQuestion = QStringLiteral("是否保存对当前UI工程的修改？");
// %1: when the copy was made, in local time.
inline const QString kRestoreQuestion =
    QStringLiteral("发现上次未正常关闭时留下的UI工程恢复副本（%1），是否恢复？选择“否”将删除该副本。");
inline const QString kCopyFailed = QStringLiteral("无法写入UI工程的恢复副本，请及时保存UI工程");
// %1: the recovery folder. It is a link, or not the user's private folder.
inline const QString kRootRefused =
    QStringLiteral("恢复副本文件夹“%1”不是当前用户的私有文件夹，本次运行不保留恢复副本，请及时保存UI工程");
// %1: the recovery folder. Links, pipes or others' folders in it are left as they are.
inline const QString kDamagedSkipped =
    QStringLiteral("恢复副本文件夹“%1”中有无法安全使用的内容（链接、管道或他人的文件夹），已跳过且未删除");
}  // namespace UnsavedTexts
