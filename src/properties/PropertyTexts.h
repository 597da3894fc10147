/*
 * Holds the strings as inline constants, so the including files share one object for each, and the
 * panel's caption table can keep references to them. Texts that carry numbers are functions,
 * filled in at each call.
 */
#pragma once
// The captions and messages of the property panel.
#include <QString>

#include "core/ItemRules.h"

namespace propertyTexts {
inline const QString kTitle = QStringLiteral("属性");
inline const QString kName = QStringLiteral("名称");
inline const QString kPicture = QStringLiteral("图片");
inline const QString kLayer = QStringLiteral("图层");
inline const QString kX = QStringLiteral("X坐标");
inline const QString kY = QStringLiteral("Y坐标");
inline const QString kWidth = QStringLiteral("宽");
inline const QString kHeight = QStringLiteral("高");
inline const QString kCaption = QStringLiteral("显示文字");

inline const QString kLayout = QStringLiteral("布局");
inline const QString kHorizontal = QStringLiteral("水平");
inline const QString kVertical = QStringLiteral("垂直");
inline const QString kParent = QStringLiteral("相对于");
inline const QString kScreenParent = QStringLiteral("屏幕 (默认)");
inline const QString kFit = QStringLiteral("适配规则");
inline const QString kFitTip = QStringLiteral("整个工程：设备屏幕如何对应设计尺寸");

inline const QString kNothingSelected = QStringLiteral("未选中图块");
inline const QString kOneTile = QStringLiteral("图片图块");
inline const QString kOneBlock = QStringLiteral("自定义UI图块");
// For 3 items this gives "已选中3个图块". The panel asks for it only above one item; none and one have
// their own texts.
inline QString severalSelected(qsizetype n) { return QStringLiteral("已选中%1个图块").arg(n); }

inline const QString kNoSuchLayer = QStringLiteral("错误：没有这个图层");
inline const QString kCaptionWrong = QStringLiteral("错误：显示文字为空或过长");
// The limits come from itemrules, so the message follows a change there. The first arg() fills %1,
// so the smaller side must come first.
inline QString sideWrong() {
    return QStringLiteral("错误：宽和高须在%1到%2之间").arg(itemrules::kMinBlockSide).arg(itemrules::kMaxBlockSide);
}
}  // namespace propertyTexts
