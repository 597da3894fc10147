#pragma once
// Decoding many PNG files at once, on every core.
#include <QStringList>
#include <memory>
#include <vector>

#include "toolkit/PngImage.h"

// Entry i is the decoded picture of paths[i], or null when that file cannot
// be read as a PNG (an empty path included). The order of the result is the
// order of the paths, whatever order the work finished in. threads = 0 uses
// every core.
std::vector<std::shared_ptr<TPngImage>> decodePngFiles(const QStringList& paths, int threads = 0);
