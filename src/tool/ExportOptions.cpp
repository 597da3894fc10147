/*
 * Brings the settings of one export together from two sources. readStoredSettings takes what the
 * view file keeps into the document; readExportOverrides turns the parsed command line into
 * optional values, which applyTo then lays over the settings it is handed. Overrides must be
 * applied after the stored settings are read, since readStoredSettings replaces exportSettings
 * whole.
 */
#include "tool/ExportOptions.h"

#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"
#include "core/EditorLogic.h"

void TExportOverrides::applyTo(TExportSettings& s) const {
    if (anchor) s.anchor = *anchor;
    if (encoding) s.encoding = *encoding;
    if (className) s.className = *className;
    if (javaPackage) s.javaPackage = *javaPackage;
    if (cppNamespace) s.cppNamespace = *cppNamespace;
    if (cppStandard) s.cppStandard = *cppStandard;
    // Presence is tested, not the value: --y-axis down holds false and still overrides a stored
    // true.
    if (yUp) s.yUp = *yUp;
}

QList<QCommandLineOption> exportSettingOptions() {
    QList<QCommandLineOption> options;
    // Only the first pair spells its type: the list's element type is deduced from it, and the
    // braced pairs after it convert.
    for (const auto& [name, value] : {std::pair{"anchor", "ANCHOR"}, {"encoding", "ENC"}, {"class", "NAME"},
                                      {"package", "NAME"}, {"namespace", "NAME"}, {"cpp-standard", "N"},
                                      {"y-axis", "DIRECTION"}})
        options << QCommandLineOption(QString::fromLatin1(name), {}, QString::fromLatin1(value));
    return options;
}

// Stops at the first bad value; options handled before it are already in out.
std::optional<QString> readExportOverrides(const QCommandLineParser& p, TExportOverrides& out) {
    auto given = [&](const char* name) { return p.isSet(QString::fromLatin1(name)); };
    auto value = [&](const char* name) { return p.value(QString::fromLatin1(name)); };
    if (given("anchor")) {
        const QString anchor = value("anchor") == u"center" ? QStringLiteral("centre") : value("anchor");
        out.anchor = anchorFromName(anchor);
        if (!out.anchor) return QStringLiteral("unknown anchor \"%1\": top-left, bottom-left or centre").arg(anchor);
    }
    if (given("encoding")) {
        // Lower-cased first, so UTF8 becomes utf8 here and utf-8 below.
        const QString encoding = value("encoding").toLower();
        out.encoding = encodingFromName(encoding == u"utf8" ? QStringLiteral("utf-8") : encoding);
        if (!out.encoding) return QStringLiteral("unknown encoding \"%1\": cp936 or utf-8").arg(value("encoding"));
    }
    if (given("class")) out.className = value("class");
    if (given("package")) out.javaPackage = value("package");
    if (given("namespace")) out.cppNamespace = value("namespace");
    if (given("cpp-standard")) {
        bool number = false;
        const int n = value("cpp-standard").toInt(&number);
        // Text that is no number leaves the standard unset, so the test below refuses it; this
        // relies on out arriving without one.
        if (number) out.cppStandard = cppStandardFromNumber(n);
        if (!out.cppStandard) return QStringLiteral("unknown C++ standard \"%1\": 11, 14 or 17").arg(value("cpp-standard"));
    }
    if (given("y-axis")) {
        const QString axis = value("y-axis");
        if (axis != u"up" && axis != u"down") return QStringLiteral("unknown y axis \"%1\": up or down").arg(axis);
        out.yUp = axis == u"up";
    }
    return std::nullopt;
}

void readStoredSettings(const QString& project, TDesignDocument& doc, QString& err) {
    const TSiblingPaths paths = siblingPaths(project);
    const auto view = TFolderLookup(paths.folder).find(lastPathComponent(paths.view));
    if (!view) return;
    // The counts come from doc, so the project's tiles and levels must be loaded first.
    const TViewMarksRead read = readViewMarksFile(*view, int(doc.levelTexts.size()), doc.imgTileCount, doc.logicTileCount);
    if (read.marks) {
        // Only these three parts are taken; the marks themselves are not.
        doc.exportSettings = read.exportSettings;
        doc.layoutRules = read.layoutRules;
        doc.layoutSettings = read.layoutSettings;
        return;
    }
    err += QStringLiteral("uipos: warning: %1 %2; the export settings and layout rules kept in it are not used\n")
               .arg(*view, read.problem == TViewMarksRead::Problem::Newer ? QStringLiteral("is from a newer editor")
                                                                        : QStringLiteral("cannot be read"));
}
