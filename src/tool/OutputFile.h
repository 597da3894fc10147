#pragma once
// Writing the generated files of one run as a set: each to a new file beside
// it, and only when every one is whole are they renamed over the old ones;
// a failure on the way puts back every old file, so that the files on disk
// always come from one run. A file that already holds the same bytes only
// gets a new modification time. Unlike a project save they are not synced
// to disk: like a compiler's output, a build makes them again.
#include <QByteArray>
#include <QString>
#include <vector>

#include "toolkit/StringList.h"

struct TOutputFile {
    QString path;
    QByteArray bytes;
};

// One output that could not be written whole or put in place; what() says
// why in a few words.
struct EOutputFailed : EFileError {
    EOutputFailed(QString path, const std::string& why) : EFileError(why), path(std::move(path)) {}
    QString path;
};

// Throws EOutputFailed when one file cannot be written whole or put in
// place; every old file is as it was then, and nothing is left beside them.
void writeOutputFiles(const std::vector<TOutputFile>& files);

// How a file on disk compares with the bytes an export would write there.
enum class TOutputState { Same, Differs, Missing, Unreadable };
TOutputState compareOutputFile(const TOutputFile& file);
