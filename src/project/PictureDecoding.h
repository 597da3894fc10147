#pragma once
// Decoding the pictures of a project at once, on several cores, within one
// budget for all of them.
#include <QStringList>
#include <memory>
#include <vector>

#include "project/ProjectFormat.h"
#include "toolkit/PngImage.h"

// Entry i is the decoded picture of paths[i], or null when that file cannot
// be read as a PNG (an empty path included) or when its picture does not fit
// into what the pictures before it left of budgetBytes. Each picture counts
// by the size its header states, in the paths' order, so what is decoded
// never depends on which thread finished first. threads = 0 uses every core,
// up to ProjectLimits::kMaxDecodingThreads.
std::vector<std::shared_ptr<TPngImage>> decodePngFiles(const QStringList& paths, int threads = 0,
                                                       qint64 budgetBytes = ProjectLimits::kDecodedPicturesBytes);

// A picture list line as loaded: where its picture was looked for, and the
// picture, or null when it cannot be read.
struct TListedPicture {
    QString path;
    std::shared_ptr<TPngImage> picture;
};

// The pictures that picture list lines name in the project's folder, found
// whatever the case of their names, decoded as above. A line that is no plain
// file name is not looked for.
std::vector<TListedPicture> readListedPictures(const QString& folder, const QStringList& lines,
                                               qint64 budgetBytes = ProjectLimits::kDecodedPicturesBytes);
