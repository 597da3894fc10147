// The command-line tool uipos. It needs no display and no Qt Gui: it starts
// as fast as a bare Qt Core program.
#include <cstdio>

#include "tool/UiposTool.h"

namespace {

void put(const QString& text, std::FILE* stream) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const TToolRun run = runUipos(args);
    put(run.out, stdout);
    std::fwrite(run.data.constData(), 1, size_t(run.data.size()), stdout);
    put(run.err, stderr);
    if (std::fflush(stdout) != 0) return UiposExit::kUnwritable;
    return run.exitCode;
}
