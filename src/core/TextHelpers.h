#pragma once
#include <QString>

// A file's name without folder and extension: the last component of the path
// cut before the first occurrence of the path's extension; empty when the
// path has no extension. "/", "\" and ":" separate folders.
QString fileNameWithoutExtension(const QString& path);

// A numbered node text of the picture tree or the layer list.
QString numberedNodeText(int number, const QString& name);

// Messages of the table bounds: a full table refuses the append.
namespace TableFull {
inline const QString kPictures = QStringLiteral("图片数量已达上限，无法再载入图片");
inline const QString kTiles = QStringLiteral("图块数量已达上限，无法再摆放图片");
inline const QString kBlocks = QStringLiteral("自定义UI图块数量已达上限，无法再摆放");
}  // namespace TableFull
