/*
 * Maps the export choices to names and numbers and back. Each reverse lookup tries the enumerators
 * through the forward function, so every spelling stands in one place, and unknown input gives
 * nullopt.
 */
#include "document/ExportSettings.h"

QString anchorName(TExportAnchor anchor) {
    switch (anchor) {
    case TExportAnchor::TopLeft:
        return QStringLiteral("top-left");
    case TExportAnchor::BottomLeft:
        return QStringLiteral("bottom-left");
    case TExportAnchor::Centre:
        return QStringLiteral("centre");
    }
    return {};
}

std::optional<TExportAnchor> anchorFromName(const QString& name) {
    // A new enumerator has to join this list as well as the switch, or its name could be written
    // but not read back.
    for (TExportAnchor a : {TExportAnchor::TopLeft, TExportAnchor::BottomLeft, TExportAnchor::Centre})
        if (anchorName(a) == name) return a;
    return std::nullopt;
}

QString encodingName(TCodeEncoding encoding) {
    return encoding == TCodeEncoding::Utf8 ? QStringLiteral("utf-8") : QStringLiteral("cp936");
}

std::optional<TCodeEncoding> encodingFromName(const QString& name) {
    for (TCodeEncoding e : {TCodeEncoding::Cp936, TCodeEncoding::Utf8})
        if (encodingName(e) == name) return e;
    return std::nullopt;
}

int cppStandardNumber(TCppStandard standard) {
    switch (standard) {
    case TCppStandard::Cpp11:
        return 11;
    case TCppStandard::Cpp14:
        return 14;
    case TCppStandard::Cpp17:
        return 17;
    }
    // Reached only by a value outside the enumerators; 17 is also the default in TExportSettings.
    return 17;
}

std::optional<TCppStandard> cppStandardFromNumber(int number) {
    for (TCppStandard s : {TCppStandard::Cpp11, TCppStandard::Cpp14, TCppStandard::Cpp17})
        if (cppStandardNumber(s) == number) return s;
    return std::nullopt;
}
