/*
 * Runs one command of the command-line tool and collects its output, error text and exit code in a
 * TToolRun. runUipos picks the command by the first argument and hands it the rest. The project
 * commands share a path: parse checks the command line, read loads the project into a document,
 * then the checks or the export work on that document. The helpers parse, readDevice and read
 * return false once they have filled in the run's result, so the caller only has to return.
 * Command-line mistakes that need no project are caught before the project is read.
 */
#include "tool/UiposTool.h"

#include <QCommandLineParser>
#include <memory>

#include "export/ExportFiles.h"
#include "export/ExportNames.h"
#include "lint/DesignLint.h"
#include "lint/LintText.h"
#include "project/ProjectFiles.h"
#include "layout/DesignLayout.h"
#include "project/ProjectReader.h"
#include "tool/DeviceOption.h"
#include "tool/ExportOptions.h"
#include "tool/ExportOutput.h"
#include "tool/OutputFile.h"
#include "tool/ToolHelp.h"
#include "tool/ToolInfo.h"

namespace {

// Parses one command's arguments; false when the run ends here (help shown
// or a wrong command line). project: the one positional argument.
bool parse(QCommandLineParser& p, const QString& command, const QStringList& args, const QString& help,
           QString& project, TToolRun& run) {
    // With this mode -json means the option json, not the letters j, s, o and n bundled together;
    // -h still works because h is registered as a name of its own.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    // Returns false so that a check can report and leave parse in one statement. It replaces
    // run.err, which is still empty at this stage.
    auto usage = [&](const QString& what) {
        run.err = QStringLiteral("uipos: %1\nSee: uipos %2 --help\n").arg(what, command);
        run.exitCode = UiposExit::kUsage;
        return false;
    };
    // The parser takes the first element for the program's name and skips it, so one is put in
    // front; without it the first real argument would be lost. parse() only reports failure, where
    // process() would print and end the program itself.
    if (!p.parse(QStringList{QStringLiteral("uipos")} + args)) return usage(p.errorText());
    // A build script that gives an option twice means one of them; which one
    // is not for the tool to guess.
    const QStringList given = p.optionNames();
    // optionNames() lists names in the order given, repeats included. For --out a --out b it holds
    // out twice: at i = 0 the search from index 1 finds 1, which is reported. No later match gives
    // -1. Names are compared as typed, so -h together with --help passes.
    for (qsizetype i = 0; i < given.size(); ++i)
        if (given.indexOf(given[i], i + 1) > 0)
            return usage(QStringLiteral("%1%2 is given more than once")
                             .arg(given[i].size() > 1 ? QStringLiteral("--") : QStringLiteral("-"), given[i]));
    // Asked before the project is looked for, so that "lint --help" works without one. The exit
    // code stays kOk although the function returns false.
    if (p.isSet(QStringLiteral("help"))) {
        run.out = help;
        return false;
    }
    const QStringList positional = p.positionalArguments();
    if (positional.isEmpty()) return usage(QStringLiteral("no PROJECT given"));
    if (positional.size() > 1) return usage(QStringLiteral("one PROJECT only, not also \"%1\"").arg(positional[1]));
    project = positional.front();
    return true;
}

// Reads the project; false (and exit code 2) when it cannot be read. The
// records it left out go to the checks.
bool read(const QString& project, TDesignDocument& doc, bool pictureSizes, TToolRun& run, TLintOptions& checks) {
    // Appends, unlike the usage errors in parse, because warnings about the device list may
    // already stand in run.err.
    auto fail = [&](const QString& what) {
        run.err += QStringLiteral("uipos: %1\n").arg(what);
        run.exitCode = UiposExit::kUnreadable;
        return false;
    };
    // The editor takes a missing tile record file as an empty project; here
    // it is far more likely a mistyped path.
    if (!findIgnoringCase(project)) return fail(QStringLiteral("no such project file: %1").arg(project));
    TProjectReadOptions options;
    options.pictureSizes = pictureSizes;
    const TProjectReadResult r = readProject(project, doc, options);
    if (!r.ok) return fail(QStringLiteral("cannot read the project: %1: %2").arg(r.failedFile, r.failure));
    // Only a warning: the run goes on with the pictures that were read, and the exit code does not
    // change.
    if (r.picturesCut)
        run.err += QStringLiteral("uipos: warning: the picture list holds more than %1 pictures; the rest are left out\n")
                       .arg(TImgDataTable::kSize);
    checks.droppedTiles = r.droppedTiles;
    checks.droppedBlocks = r.droppedBlocks;
    return true;
}

// --device, when given: the device, or false (and exit code 3) for one that
// is neither a name of the list nor a size.
bool readDevice(const QCommandLineParser& p, const QString& command, std::optional<TDeviceProfile>& device,
                std::vector<TDeviceProfile>& list, TToolRun& run) {
    // True with device left empty means the option was absent, so callers must test device itself
    // and not only the return value. The list is also left untouched then.
    if (!p.isSet(QStringLiteral("device"))) return true;
    QString wrong;
    list = toolDevices(run.err);
    device = deviceOption(p.value(QStringLiteral("device")), list, wrong);
    if (device) return true;
    run.err += QStringLiteral("uipos: %1\nSee: uipos %2 --help\n").arg(wrong, command);
    run.exitCode = UiposExit::kUsage;
    return false;
}

// Shared by lint and export. The value name in the third argument is what makes the option take a
// value.
const QCommandLineOption kDeviceOption(QStringLiteral("device"), {}, QStringLiteral("DEVICE"));

// Ends each problem with a line break, so no problems give an empty text and nothing is printed.
QString lines(const std::vector<TLintProblem>& problems) {
    QString text;
    for (const TLintProblem& p : problems) text += lintLine(p) + u'\n';
    return text;
}

void lint(const QStringList& args, TToolRun& run) {
    QCommandLineParser p;
    const QCommandLineOption anchorOption(QStringLiteral("anchor"), {}, QStringLiteral("ANCHOR"));
    p.addOptions({anchorOption, kDeviceOption});
    QString project;
    if (!parse(p, QStringLiteral("lint"), args, ToolHelp::lintCommand(), project, run)) return;
    TLintOptions checks;
    if (p.isSet(anchorOption)) {
        // Accepts the American spelling as well by turning it into the name that the lookup and
        // the error message use.
        const QString anchor = p.value(anchorOption) == u"center" ? QStringLiteral("centre") : p.value(anchorOption);
        checks.anchor = anchorFromName(anchor);
        if (!checks.anchor) {
            run.err = QStringLiteral("uipos: unknown anchor \"%1\": top-left, bottom-left or centre\n"
                                     "See: uipos lint --help\n").arg(anchor);
            run.exitCode = UiposExit::kUsage;
            return;
        }
    }
    std::optional<TDeviceProfile> device;
    std::vector<TDeviceProfile> devices;
    if (!readDevice(p, QStringLiteral("lint"), device, devices, run)) return;
    auto doc = std::make_unique<TDesignDocument>();
    if (!read(project, *doc, false, run, checks)) return;
    // The layout rules kept with the project; its export settings stay out
    // of the checks, as they always did (lint checks every anchor).
    readStoredSettings(project, *doc, run.err);
    // Has to follow readStoredSettings, which would otherwise put the stored export settings back.
    doc->exportSettings = {};
    // The design laid out on the device given, or on every device of the
    // list when its items have rules (without, each gets the design as it is).
    if (device) checks.devices = {*device};
    else if (usesLayoutRules(*doc)) checks.devices = devices.empty() ? toolDevices(run.err) : devices;
    const auto problems = lintDesign(*doc, checks);
    // The problems are this command's result and go to standard output; export sends the same
    // lines to standard error.
    run.out += lines(problems);
    // Problems that are not errors are printed but leave the exit code at kOk.
    if (hasErrors(problems)) run.exitCode = UiposExit::kErrors;
}

void exportProject(const QStringList& args, TToolRun& run) {
    QCommandLineParser p;
    const QCommandLineOption outOption(QStringLiteral("out"), {}, QStringLiteral("BASE"));
    const QCommandLineOption formatOption(QStringLiteral("format"), {}, QStringLiteral("LIST"),
                                          QStringLiteral("java,cpp"));
    const QCommandLineOption forceOption(QStringLiteral("force"));
    const QCommandLineOption checkOption(QStringLiteral("check"));
    p.addOptions({outOption, formatOption, forceOption, checkOption, kDeviceOption});
    p.addOptions(exportSettingOptions());
    QString project;
    if (!parse(p, QStringLiteral("export"), args, ToolHelp::exportCommand(), project, run)) return;

    // Returns nothing, so that "return usage(...)" can end this void function in one statement.
    auto usage = [&](const QString& what) {
        run.err = QStringLiteral("uipos: %1\nSee: uipos export --help\n").arg(what);
        run.exitCode = UiposExit::kUsage;
    };
    TExportOverrides overrides;
    if (const auto wrong = readExportOverrides(p, overrides)) return usage(*wrong);
    if (!p.isSet(outOption) || p.value(outOption).isEmpty()) return usage(QStringLiteral("--out BASE is needed"));
    TExportRequest request;
    // Cleared first so that only the formats listed count: "java,json" leaves cpp false. A
    // repeated name just sets its flag again, but an empty piece, as in "java,", is refused as
    // unknown.
    request.java = request.cpp = request.json = false;
    for (const QString& f : p.value(formatOption).split(u',')) {
        if (f == u"java")
            request.java = true;
        else if (f == u"cpp")
            request.cpp = true;
        else if (f == u"json")
            request.json = true;
        else
            return usage(QStringLiteral("unknown format \"%1\": java, cpp or json").arg(f));
    }
    // Names from the command line are tried alone on default settings, so a bad one is a usage
    // error, reported before the project is read. Stored names are checked further down and end
    // with kErrors instead.
    if (overrides.givesNames()) {
        TExportSettings given;
        overrides.applyTo(given);
        if (const auto bad = checkExportNames(given)) return usage(exportNameProblemEn(*bad));
    }
    const QString base = p.value(outOption);
    const bool check = p.isSet(checkOption);
    // The sum is the number of formats asked for, 1 to 3, since the loop above either sets a flag
    // or returns. The default "java,cpp" gives 2.
    if (const auto problem = outputProblem(base, int(request.java) + int(request.cpp) + int(request.json), check))
        return usage(*problem);
    std::optional<TDeviceProfile> device;
    std::vector<TDeviceProfile> devices;
    if (!readDevice(p, QStringLiteral("export"), device, devices, run)) return;

    auto doc = std::make_unique<TDesignDocument>();
    TLintOptions checks;
    // Picture sizes are read only when JSON is among the formats; lint and info do without them.
    if (!read(project, *doc, request.json, run, checks)) return;
    // The settings kept with the project, as the editor exports it; the
    // options change them for this run only.
    readStoredSettings(project, *doc, run.err);
    // Replaces only the settings part of the request, so the java, cpp and json flags chosen above
    // survive. The overrides must come after it, or the stored settings would overwrite them.
    static_cast<TExportSettings&>(request) = doc->exportSettings;
    overrides.applyTo(request);
    doc->exportSettings = request;  // what the checks see, as in the editor
    // Checks the merged result, since stored names have not been looked at until now. --force does
    // not get past this check.
    if (const auto bad = checkExportNames(request)) {
        run.err += QStringLiteral("uipos: %1 (kept with the project; --class, --package and --namespace override it)\n")
                       .arg(exportNameProblemEn(*bad));
        run.exitCode = UiposExit::kErrors;
        return;
    }
    // Checks the one anchor this export uses, whether stored or overridden.
    checks.anchor = request.anchor;
    if (device) checks.devices = {*device};
    const auto problems = lintDesign(*doc, checks);
    run.err += lines(problems);
    // With --force the errors are still listed in run.err, but the export goes on and kErrors is
    // not set here.
    if (hasErrors(problems) && !p.isSet(forceOption)) {
        run.err += QStringLiteral("uipos: nothing written: the checks found errors (--force writes anyway)\n");
        run.exitCode = UiposExit::kErrors;
        return;
    }
    // The condition covers both tests before the "?", so a base of "-", which is standard output
    // and has no file name to compare, gives no warning. The export goes on either way.
    if (const auto wanted = request.java && base != u"-" ? javaFileWanted(request, base) : std::nullopt)
        run.err += QStringLiteral("uipos: warning: the class %1 is public in its package, so javac wants it in %2\n")
                       .arg(request.className, *wanted);
    deliverExport(device ? exportFiles(*doc, request, *device) : exportFiles(*doc, request), base,
                  outputMode(base, check), run);
}

// Needs no parser: help is recognised only as the sole argument, and anything else, even --help
// with a second argument, is a usage error.
void listDevices(const QStringList& args, TToolRun& run) {
    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        run.out = ToolHelp::devicesCommand();
        return;
    }
    if (!args.isEmpty()) {
        run.err = QStringLiteral("uipos: devices takes no arguments, not \"%1\"\nSee: uipos devices --help\n")
                      .arg(args.front());
        run.exitCode = UiposExit::kUsage;
        return;
    }
    run.out = deviceListText(toolDevices(run.err));
}

void info(const QStringList& args, TToolRun& run) {
    QCommandLineParser p;
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    p.addOption(jsonOption);
    QString project;
    if (!parse(p, QStringLiteral("info"), args, ToolHelp::infoCommand(), project, run)) return;
    auto doc = std::make_unique<TDesignDocument>();
    TLintOptions checks;
    if (!read(project, *doc, false, run, checks)) return;
    // What the reading left out is told here too, only warnings.
    run.err += lines(droppedRecordProblems(checks));
    // The warnings went to run.err, so standard output holds nothing but the JSON or the text.
    run.out += p.isSet(jsonOption) ? projectInfoJson(project, *doc) : projectInfoText(project, *doc);
}

}  // namespace

TToolRun runUipos(const QStringList& args) {
    TToolRun run;
    // value(0) gives an empty string for an empty list, where indexing would be out of range;
    // mid(1) is then empty too. The empty command ends up in the last branch.
    const QString command = args.value(0);
    const QStringList rest = args.mid(1);
    if (command == u"export")
        exportProject(rest, run);
    else if (command == u"lint")
        lint(rest, run);
    else if (command == u"info")
        info(rest, run);
    else if (command == u"devices")
        listDevices(rest, run);
    else if (command == u"--help" || command == u"-h" || command == u"help")
        run.out = ToolHelp::general();
    else if (command == u"--version")
        run.out = ToolHelp::version();
    else {
        // The general help goes to standard error here, after the message, while a request for
        // help gets it on standard output with exit code kOk.
        run.err = (command.isEmpty() ? QStringLiteral("uipos: no command given\n")
                                     : QStringLiteral("uipos: unknown command \"%1\"\n").arg(command)) +
                  ToolHelp::general();
        run.exitCode = UiposExit::kUsage;
    }
    return run;
}
