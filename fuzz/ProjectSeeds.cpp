// Writes real project files into the folder given, as the editor's save
// writes them, to start the fuzzer from: a small design in each text
// encoding, plus a design whose tables are full.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "SeedProjects.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::fprintf(stderr, "cannot write seed\n");
}

void writeProject(const QString& base, int tileCount, int blockCount, TextEncoding encoding) {
    const seeds::ProjectFiles f = seeds::projectFiles(tileCount, blockCount, std::min(tileCount, 40), encoding);
    write(base + ProjectExt::kRes, f.res);
    write(base + ProjectExt::kLevelWritten, f.level);
    write(base + ProjectExt::kEx, f.ex);
    write(base + ProjectExt::kUi, f.ui);
    if (blockCount) write(base + ProjectExt::kCustomUi, f.customUi);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: project_seeds FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    writeProject(folder + "/small", 3, 2, TextEncoding::Ansi);
    writeProject(folder + "/utf8", 4, 1, TextEncoding::Utf8);
    writeProject(folder + "/utf16le", 2, 0, TextEncoding::Utf16LE);
    writeProject(folder + "/utf16be", 2, 0, TextEncoding::Utf16BE);
    writeProject(folder + "/full", kTableEntries, kTableEntries, TextEncoding::Ansi);
    return 0;
}
