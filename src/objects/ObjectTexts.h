/*
 * Holds the fixed Chinese texts of the object list in one place: the column headers, the words for
 * a row's kind and notes, and the tips for locking and hiding.
 */
#pragma once
// The captions of the object list.
#include <QString>

namespace objectTexts {
inline const QString kPage = QStringLiteral("对象");
inline const QString kFilterHint = QStringLiteral("按名称筛选");
inline const QString kName = QStringLiteral("名称");
inline const QString kKind = QStringLiteral("类型");
inline const QString kLayer = QStringLiteral("图层");
inline const QString kPicture = QStringLiteral("图片");
inline const QString kPosition = QStringLiteral("位置");
inline const QString kNote = QStringLiteral("备注");
inline const QString kVisibleHeader = QStringLiteral("可见");
// Same wording as kLockTip, but a separate constant, so a change to the header leaves the tip as
// it is.
inline const QString kLockedHeader = QStringLiteral("锁定");
inline const QString kTile = QStringLiteral("图块");
inline const QString kBlock = QStringLiteral("自定义UI图块");
inline const QString kNoLayer = QStringLiteral("—");
inline const QString kNoPicture = QStringLiteral("(无图片)");
inline const QString kOffScreen = QStringLiteral("屏幕外");
inline const QString kLayerLocked = QStringLiteral("图层已锁定");
// A full-width comma, which carries its own spacing, so no blank follows it.
inline const QString kNoteSeparator = QStringLiteral("，");
inline const QString kLockTip = QStringLiteral("锁定");
inline const QString kUnlockTip = QStringLiteral("解锁");
inline const QString kHideLayerTip = QStringLiteral("隐藏所在图层");
inline const QString kShowLayerTip = QStringLiteral("显示所在图层");
}  // namespace objectTexts
