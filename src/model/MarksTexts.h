#pragma once
// The captions and messages of locks and hidden layers.
#include <QString>

namespace marksTexts {
inline const QString kViewFileDamaged =
    QStringLiteral("视图文件已损坏，图层和图块的锁定与隐藏未载入，工程的其余部分已载入");
inline const QString kViewFileNewer =
    QStringLiteral("视图文件来自较新版本的编辑器，图层和图块的锁定与隐藏未载入，工程的其余部分已载入");
inline const QString kViewFileKept = QStringLiteral("视图文件无法读取，已保留原文件，其余文件已保存");
inline const QString kLayerHiddenNoPlace = QStringLiteral("当前图层已隐藏，不能放置图块");
inline const QString kLayerLockedNoPlace = QStringLiteral("当前图层已锁定，不能放置图块");
inline const QString kLockLayer = QStringLiteral("锁定图层");
inline const QString kUnlockLayer = QStringLiteral("解锁图层");
inline const QString kHideLayer = QStringLiteral("隐藏图层");
inline const QString kShowLayer = QStringLiteral("显示图层");
inline const QString kLockTile = QStringLiteral("锁定图块");
inline const QString kUnlockTile = QStringLiteral("解锁图块");
inline const QString kLockBlock = QStringLiteral("锁定自定义UI图块");
inline const QString kUnlockBlock = QStringLiteral("解锁自定义UI图块");
}  // namespace marksTexts
