#pragma once
// The texts of the menu "文件": its captions, the question before a save
// replaces files it finds, the report of a recent project that is gone, and
// the project name box's caption.
#include <QString>

namespace ProjectTexts {
// The project name box before a save names the project.
inline const QString kNameBoxCaption = QStringLiteral("当前载入的UI工程名");
inline const QString kNew = QStringLiteral("新建");
inline const QString kOpen = QStringLiteral("打开…");
inline const QString kSave = QStringLiteral("保存");
inline const QString kSaveAs = QStringLiteral("另存为…");
inline const QString kRecent = QStringLiteral("最近打开的工程");
// Shown, disabled, while no project was opened or saved yet.
inline const QString kRecentNone = QStringLiteral("（无）");
inline const QString kOpenTitle = QStringLiteral("打开UI工程");
// %1: the first file of the set found where the save would write.
inline const QString kReplaceQuestion = QStringLiteral("UI工程文件“%1”已存在，是否替换？");
// %1: the project's tile record file.
inline const QString kRecentMissing = QStringLiteral("UI工程“%1”已不存在，已从最近打开的工程中移除");
}  // namespace ProjectTexts
