#pragma once
// Where a project's files are: the base path its files share, as the save
// names it and as the load finds it from the tile record file.
#include <QString>
#include <optional>

// The base of the project a tile record file belongs to: its folder and its
// name cut before the first occurrence of its extension, as the load finds
// the sibling files.
QString projectBaseOf(const QString& tileFile);

// Whether two base paths name the same files: the same name in the same
// folder, whatever spelling of the folder leads there (links, "..").
bool isSameProjectBase(const QString& a, const QString& b);

// The first of the files a save to `base` writes that is there already,
// found whatever its letter case, as a load would find it: the tile record
// file first. Nothing when there is none.
std::optional<QString> existingProjectFile(const QString& base);
