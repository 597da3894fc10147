// Safe writes on a disk that fills up: the whole new file or the older one,
// never a short file in its place.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/FullDisk.h"
#include "toolkit/StringList.h"

namespace {

QByteArray content(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
    return bytes;
}

TEST(SafeWriteOnFullDisk, WholeFileOrTheOlderOne) {
    if (fulldisk::inChild()) {
        try {
            writeFileSafely(fulldisk::folder() + "/f.dat", content(fulldisk::argument().toLongLong()));
            fulldisk::report("written");
        } catch (const EFileError&) {
            fulldisk::report("failed");
        }
        return;
    }
    struct Case {
        const char* what;
        qint64 size;
        qint64 room;
    };
    // Qt writes through a 16 KiB buffer: a small file only when it is
    // committed, a larger one straight away up to where the disk is full.
    const qint64 small = 100, large = 42600;
    const std::vector<Case> cases = {
        {"small, no room", small, 0},
        {"small, cut short", small, 60},
        {"small, one byte short", small, small - 1},
        {"small, room for all", small, small},
        {"large, no room", large, 0},
        {"large, full in the first buffer", large, 10000},
        {"large, full in a later buffer", large, 28672},
        {"large, one byte short", large, large - 1},
        {"large, room for all", large, large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::vector<fulldisk::File> files = {{"f.dat", content(c.size)}};
        fulldisk::putOlderVersions(dir.path(), files);
        const bool fits = c.room >= c.size;
        EXPECT_EQ(fulldisk::runChild(dir.path(), c.room, QString::number(c.size)),
                  QStringList{fits ? "written" : "failed"});
        fulldisk::expectSavedUpTo(dir.path(), files, fits ? 1 : 0);
    }
}

}  // namespace
