#pragma once
// The maker's identity: the window caption, the credit of the link label,
// the about texts and the web site. One place, so that a release can name
// its own maker.
#include <QString>

#include "core/EditorName.h"

namespace Maker {
inline const QString kApplicationTitle = kEditorName;
inline const QString kWindowCaption = QStringLiteral("手机游戏UI编辑器 V14 —— 示例工作室出品，联系：contact@example.com");
inline const QString kLinkCaption = QStringLiteral("示例工作室 example.com");
inline const QString kAboutMenuCaption = QStringLiteral("示例工作室游戏工具系列");
inline const QString kSiteMenuCaption = QStringLiteral("访问示例工作室网站");
inline const QString kAboutText = QStringLiteral(
    "手机游戏UI设计器 V14\r\r示例工作室出品 www.example.com\r\r承接手机游戏定制开发\r\r联系电话：000-0000-0000");
inline const QString kWebSite = QStringLiteral("https://www.example.com/");
}  // namespace Maker
