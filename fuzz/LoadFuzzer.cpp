// libFuzzer entry: each input a whole project folder, loaded into a fresh
// main window and saved again; a save that does not hold every record the
// load took aborts.
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <signal.h>
#include <unistd.h>

#include "LoadRound.h"
#include "shell/Maker.h"
#include "toolkit/widgets/Forms.h"

namespace {

QDir workFolder;
ScriptedDialogs* dialogs = nullptr;
// FUZZ_SPECIAL_FILES=0 leaves out the pictures that are folders, named
// pipes or links to /dev/zero.
bool specialFiles = true;

// One work folder for each fuzzer process; a process that crashed or was
// stopped at a time-out leaves its folder behind, removed by the next one.
QDir makeWorkFolder() {
    // In memory where there is such a folder: every save syncs its files to
    // the disk, which would slow each run down many times over.
    const QDir base(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath());
    const QString prefix = QStringLiteral("load_fuzzer-");
    for (const QString& name : base.entryList({prefix + u'*'}, QDir::Dirs)) {
        bool number = false;
        const pid_t pid = name.mid(prefix.size()).toInt(&number);
        if (number && ::kill(pid, 0) != 0 && errno == ESRCH) QDir(base.filePath(name)).removeRecursively();
    }
    const QString mine = base.filePath(prefix + QString::number(::getpid()));
    QDir(mine).removeRecursively();
    QDir().mkpath(mine);
    return QDir(mine);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about damaged pictures and the headless platform would
    // bury the fuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    (new TApplication(appArgc, appArgv))->SetTitle(Maker::kApplicationTitle);
    workFolder = makeWorkFolder();
    // The loads name their projects in the recent list: a list of the fuzzer's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, workFolder.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, workFolder.filePath(QStringLiteral("settings")));
    specialFiles = qEnvironmentVariable("FUZZ_SPECIAL_FILES") != u"0";
    dialogs = new ScriptedDialogs;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString in = workFolder.filePath(QStringLiteral("in"));
    const QString out = workFolder.filePath(QStringLiteral("out"));
    QDir(in).removeRecursively();
    QDir(out).removeRecursively();
    QDir().mkpath(in);
    QDir().mkpath(out);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const loadinput::Project project = loadinput::writeProject(input, in, specialFiles);
    const loadinput::Round round = loadinput::loadAndSave(project, out + QStringLiteral("/q"), *dialogs);
    if (!round.failure.isEmpty()) {
        std::fprintf(stderr, "load and save differ: %s\n", qPrintable(round.failure));
        std::abort();
    }
    dialogs->messages.clear();
    dialogs->requests.clear();
    QDir(in).removeRecursively();
    QDir(out).removeRecursively();
    return 0;
}
