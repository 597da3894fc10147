#pragma once
// Message texts that several commands share.
#include <QString>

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
}  // namespace Messages
