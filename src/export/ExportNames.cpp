/*
 * Decides whether the class, package and namespace names can stand in the generated code, and
 * words a refusal in English or Chinese. checkExportName splits a name into parts and tests each
 * as an identifier, then against the names already in use, then for code page 936. The first part
 * to fail comes back as a problem record, from which the two message functions build their
 * sentence.
 */
#include "export/ExportNames.h"

#include <QFileInfo>
#include <QStringList>

#include "export/UIPosExport.h"
#include "toolkit/CodePage.h"

namespace {

// Names the code itself uses where a chosen name would stand: the picture
// list inside the class, Java's String and C++'s std in the declarations.
bool isTaken(TExportNameKind kind, const QString& name) {
    // Runs for each part, so game::std is refused too: inside it, std::string in the header would
    // be looked up in the inner std.
    switch (kind) {
    case TExportNameKind::Class:
        return name == UIPosNames::kPictures || name == u"String" || name == u"std";
    case TExportNameKind::Namespace:
        return name == u"std";
    case TExportNameKind::Package:
        return false;
    }
    return false;
}

// The C++ text opens one namespace for each part split at the same "::", so a different separator
// here would check other parts than the ones written.
QString separator(TExportNameKind kind) {
    return kind == TExportNameKind::Package ? QStringLiteral(".") : QStringLiteral("::");
}

QString kindEn(TExportNameKind kind) {
    switch (kind) {
    case TExportNameKind::Class:
        return QStringLiteral("class name");
    case TExportNameKind::Package:
        return QStringLiteral("Java package");
    case TExportNameKind::Namespace:
        return QStringLiteral("C++ namespace");
    }
    return {};
}

QString kindZh(TExportNameKind kind) {
    switch (kind) {
    case TExportNameKind::Class:
        return QStringLiteral("类名");
    case TExportNameKind::Package:
        return QStringLiteral("Java包");
    case TExportNameKind::Namespace:
        return QStringLiteral("C++命名空间");
    }
    return {};
}

// taken and unwritable are looked at first because the identifier check found no fault in those
// cases, and the switch would end in its general default. whyZh keeps the same order.
QString whyEn(const TExportNameProblem& p) {
    if (p.taken) return QStringLiteral("\"%1\" is a name the generated code needs itself").arg(p.part);
    if (p.unwritable) return QStringLiteral("\"%1\" holds a character outside code page 936").arg(p.part);
    switch (p.check.fault) {
    case TNameFault::Empty:
        // Only a package or namespace has parts: "game..ui" splits into "game", "" and "ui", and
        // the middle one is reported.
        return p.kind == TExportNameKind::Class ? QStringLiteral("it is empty") : QStringLiteral("a part is empty");
    case TNameFault::LeadingDigit:
        return QStringLiteral("\"%1\" starts with a digit").arg(p.part);
    case TNameFault::Space:
        return QStringLiteral("\"%1\" holds a space").arg(p.part);
    case TNameFault::Character:
        // Both values go into one arg call, which fills the places in a single pass; with chained
        // calls a "%2" typed in the name would be replaced as well.
        return QStringLiteral("\"%1\" holds the character \"%2\"").arg(p.part, p.check.what);
    case TNameFault::Keyword:
        return QStringLiteral("\"%1\" is a keyword of Java or C++").arg(p.part);
    default:
        return QStringLiteral("\"%1\" is not a name both Java and C++ take").arg(p.part);
    }
}

QString whyZh(const TExportNameProblem& p) {
    if (p.taken) return QStringLiteral("“%1”是生成的代码自己要用的名称").arg(p.part);
    if (p.unwritable) return QStringLiteral("“%1”含有代码页936以外的字符").arg(p.part);
    switch (p.check.fault) {
    case TNameFault::Empty:
        return p.kind == TExportNameKind::Class ? QStringLiteral("名称为空") : QStringLiteral("其中一段为空");
    case TNameFault::LeadingDigit:
        return QStringLiteral("“%1”以数字开头").arg(p.part);
    case TNameFault::Space:
        return QStringLiteral("“%1”含有空格").arg(p.part);
    case TNameFault::Character:
        return QStringLiteral("“%1”含有字符“%2”").arg(p.part, p.check.what);
    case TNameFault::Keyword:
        return QStringLiteral("“%1”是 Java 或 C++ 的关键字").arg(p.part);
    default:
        return QStringLiteral("“%1”不能用作 Java 和 C++ 的名称").arg(p.part);
    }
}

}  // namespace

std::optional<TExportNameProblem> checkExportName(TExportNameKind kind, const QString& value) {
    // An empty package or namespace means there is none, while an empty class name goes on to the
    // identifier check.
    if (kind != TExportNameKind::Class && value.isEmpty()) return std::nullopt;
    // split keeps empty parts, so a leading, trailing or doubled separator yields an empty part
    // for the check to judge instead of vanishing.
    const QStringList parts =
        kind == TExportNameKind::Class ? QStringList{value} : value.split(separator(kind));
    for (const QString& part : parts) {
        TExportNameProblem p;
        p.kind = kind;
        p.value = value;
        p.part = part;
        p.check = checkIdentifier(part);
        // Each test runs only when the ones before it passed, so a problem carries exactly one
        // reason.
        p.taken = p.check.fault == TNameFault::None && isTaken(kind, part);
        // The texts are built in code page 936; a name it cannot hold would
        // be written with "?" in it.
        p.unwritable = p.check.fault == TNameFault::None && !p.taken &&
                       CodePage::fromAnsi(CodePage::toAnsi(part)) != part;
        if (p.check.fault != TNameFault::None || p.taken || p.unwritable) return p;
    }
    return std::nullopt;
}

// The order is class, package, namespace, and only the first problem is returned; a second bad
// name shows up on the next try.
std::optional<TExportNameProblem> checkExportNames(const TExportSettings& settings) {
    if (auto p = checkExportName(TExportNameKind::Class, settings.className)) return p;
    if (auto p = checkExportName(TExportNameKind::Package, settings.javaPackage)) return p;
    return checkExportName(TExportNameKind::Namespace, settings.cppNamespace);
}

std::optional<QString> javaFileWanted(const TExportSettings& settings, const QString& base) {
    // The base path has no suffix, and only its last part counts: for package game and class Pos,
    // out/Pos needs no note while out/ui yields Pos.java. Without a package the class is not
    // public, so the file may have another name.
    if (settings.javaPackage.isEmpty() || QFileInfo(base).fileName() == settings.className) return std::nullopt;
    return settings.className + QStringLiteral(".java");
}

QString exportNameProblemEn(const TExportNameProblem& p) {
    // The three texts are filled in by one call, so a percent sign in the user's name stays as
    // typed.
    return QStringLiteral("the %1 \"%2\" cannot be used: %3; use letters, digits and _ only, not starting with a "
                          "digit, and no keyword")
        .arg(kindEn(p.kind), p.value, whyEn(p));
}

QString exportNameProblemZh(const TExportNameProblem& p) {
    return QStringLiteral("%1“%2”不能使用：%3。请只用字母、数字和下划线，不以数字开头，也不用关键字")
        .arg(kindZh(p.kind), p.value, whyZh(p));
}
