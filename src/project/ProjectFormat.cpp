/*
 * Converts between the document's values and the lines of the project's text files, and derives
 * the sibling paths from the tile record file. The parsing functions return nothing for input they
 * refuse, so a caller must check the result before using it.
 */
#include "project/ProjectFormat.h"

#include "core/TextHelpers.h"
#include "toolkit/StrictInt.h"

QStringList pictureListLines(const TImgDataTable& pictures, int count) {
    QStringList lines;
    const int n = std::clamp(count, 0, TImgDataTable::kSize);
    lines.reserve(n);
    for (int i = 0; i < n; ++i) {
        const TImgData& e = pictures[i];
        // The listed line goes back unchanged, so saving does not lose the name of a picture that
        // failed to load.
        lines.append(e.listedLine ? *e.listedLine : fileNameWithoutExtension(e.imgPath) + QStringLiteral(".png"));
    }
    return lines;
}

QStringList sizeLines(int32_t screenW, int32_t screenH, int32_t mapW, int32_t mapH) {
    return {QString::number(screenW), QString::number(screenH), QString::number(mapW), QString::number(mapH)};
}

TSiblingPaths siblingPaths(const QString& tileRecordFile) {
    TSiblingPaths p;
    p.folder = folderOf(tileRecordFile);
    const QString base = p.folder + fileNameWithoutExtension(tileRecordFile);
    p.res = base + ProjectExt::kRes;
    p.level = base + ProjectExt::kLevelRead;
    p.levelWritten = base + ProjectExt::kLevelWritten;
    p.ex = base + ProjectExt::kEx;
    p.customUi = base + ProjectExt::kCustomUi;
    p.view = base + ProjectExt::kView;
    return p;
}

bool isPlainFileName(const QString& line) {
    // Both separators are refused on every platform, since a list may have been written on another
    // one.
    if (line.contains(u'/') || line.contains(u'\\')) return false;
    return line != u".." && line != u"." && !line.isEmpty();
}

std::optional<std::array<int32_t, 4>> parseSizeLines(const QStringList& lines) {
    if (lines.size() < 4) return std::nullopt;
    std::array<int32_t, 4> v{};
    // One bad number discards all four, so no half-read set of sizes gets out; lines after the
    // fourth are ignored.
    for (int i = 0; i < 4; ++i) {
        const auto n = tryStrToInt(lines[i]);
        if (!n) return std::nullopt;
        v[size_t(i)] = *n;
    }
    return v;
}

std::optional<QStringList> layerNodeTexts(const QStringList& lines) {
    if (lines.size() > ProjectLimits::kMaxLayers) return std::nullopt;
    if (lines.isEmpty()) return QStringList{QStringLiteral("0*背景层")};
    QStringList texts;
    texts.reserve(lines.size());
    // A line with "*" is kept even if its number differs from its position; a plain third line
    // gets its text from numberedNodeText with index 2.
    for (int i = 0; i < lines.size(); ++i)
        texts.append(lines[i].contains(u'*') ? lines[i] : numberedNodeText(i, lines[i]));
    return texts;
}
