// The promise of the checks: an export they pass compiles, with g++ and
// clang++ in their strict and GNU modes and with javac, as a game's build
// compiles it; and what they refuse for a plain fault, some compiler
// refuses too. Many one-tile projects are compiled together, each in a file
// of its own, so that every compiler message names the project at fault.
//
// The header needs C++17 (inline variables), so C++11 is not tried here;
// when the export offers a C++11 form, its header belongs in modes() too.
#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "export/ExportFiles.h"
#include "lint/DesignLint.h"
#include "lint/LintText.h"
#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "support/Run.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// One small project: a picture, one tile, perhaps a block.
struct Project {
    QString tile = QStringLiteral("t");
    std::optional<QString> block;
    QString picture = QStringLiteral("btn.png");
    TExportAnchor anchor = TExportAnchor::TopLeft;
    int32_t x = 10, y = 10, w = 64, h = 32;

    QString what() const {
        QString s = QStringLiteral("tile \"%1\"").arg(tile);
        if (block) s += QStringLiteral(", block \"%1\"").arg(*block);
        if (picture != u"btn.png") s += QStringLiteral(", picture \"%1\"").arg(picture);
        return s + QStringLiteral(" at %1,%2 %3x%4 anchor %5").arg(x).arg(y).arg(w).arg(h).arg(int(anchor));
    }
    std::unique_ptr<TDesignDocument> document() const {
        auto doc = docs::fresh();
        docs::addPicture(*doc, QStringLiteral("/art/") + picture, 64, 32);
        docs::addTile(*doc, 0, x, y, w, h, 0, tile);
        if (block) docs::addBlock(*doc, 0, 0, 50, 50, *block);
        return doc;
    }
};

// Names people type, and names written to break things.
const char* const kHostileNames[] = {
    // the C library's macros and what compilers predefine
    "NULL", "EOF", "errno", "RAND_MAX", "EXIT_SUCCESS", "EXIT_FAILURE", "BUFSIZ", "FILENAME_MAX", "SEEK_SET",
    "L_tmpnam", "TMP_MAX", "MB_CUR_MAX", "INT_MAX", "CHAR_BIT", "LLONG_MIN", "INT8_MAX", "SIZE_MAX", "UINTPTR_MAX",
    "WCHAR_MAX", "EDOM", "ERANGE", "EILSEQ", "EAGAIN", "PATH_MAX", "LC_ALL", "WNOHANG", "NDEBUG", "linux", "unix",
    "i386", "stdin", "stdout", "stderr", "assert", "offsetof", "setjmp", "va_start", "getc", "M_PI", "TRUE",
    // reserved spellings
    "__linux__", "__cplusplus", "__FILE__", "__int128", "_Pragma", "_Complex", "_Bool", "_Atomic", "_Alignas",
    "_Generic", "_Noreturn", "_Imaginary", "_Static_assert", "_", "__", "a__b", "_a", "_1", "a_B",
    // keywords and names of either language, and the export's own
    "class", "int", "new", "delete", "goto", "const", "true", "null", "nullptr", "and", "xor", "not_eq",
    "co_await", "concept", "char8_t", "consteval", "import", "export", "module", "final", "override", "var",
    "yield", "record", "sealed", "permits", "strictfp", "std", "string", "String", "Object", "java", "System",
    "main", "size", "length", "resPath", "UIPos", "custom_t",
    // characters and shapes
    "", "1a", "a b", "$a", "a$", "a-b", "a.b", "a\"b", "a\\b", "a'b", "a/*b", "a//b", "a?", "a?" "?=", "\t",
    "a\xe3\x80\x80" "b",
    // scripts, letter numbers, digits and marks of code page 936
    "开始按钮", "〇", "〇号", "a１", "１a", "Ⅻ", "ⅰ", "々", "ー", "ゝ", "按钮＿１", "＿a", "ａｂｃ", "ＡＢＣ",
    "\xef\xa4\xac", "\xef\xa8\x8c", "名\xef\xa8\xa0", "·", "a·b", "ˉ", "ˊa", "α", "Ω", "Я", "ё", "ā", "ǎ", "ü",
    "ɑ", "ɡ", "café", "〡", "〩", "︳a", "a︳", "a﹏", "ぁ", "ヴ", "ㄅ", "ㄩ", "①", "⑴", "⒈", "㈠", "a—b", "a…",
    "“a”", "【a】", "a、b", "a。", "€", "￥", "笑😀", "a\xcc\x81", "e\xcc\x81",
};

// Picture file names that end, change or keep a string literal.
const char* const kHostilePictures[] = {
    "say\"hi\".png", "tab\there.png", "new\nline.png", "del\x7f.png", "what?" "?=.png", "what?" "?/.png",
    "what?" "?'.png", "what?" "?(.png", "what?" "?!.png", "what?" "?-.png", "a??.png", "a?=.png", "it's.png",
    "a*b.png", "%s%d.png", "#include.png", "中文 图.png", "a\xe2\x80\xa8" "b.png",
};

// Random names from pieces of every kind above, with a fixed seed.
QStringList randomNames(int count) {
    const QStringList keywords = {"class", "int", "new", "and", "goto", "null", "var", "std", "main", "UIPos"};
    const QStringList macros = {"NULL", "EOF", "errno", "linux", "unix", "INT_MAX", "EINVAL", "stdin", "NDEBUG"};
    const QStringList marks = {"·", "、", "。", "—", "－", "＿", "〇", "１", "々", "ー", "＄", "$", "-", "'",
                               "?", "\u3000", " ", "\uF92C", "①", "Ⅻ", "α", "ā", "_", "__", "\u0301"};
    QRandomGenerator random(20261216);
    auto pick = [&](const QStringList& l) { return l[int(random.bounded(l.size()))]; };
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QString name;
        const int pieces = 1 + int(random.bounded(4));
        for (int p = 0; p < pieces; ++p) {
            switch (random.bounded(7)) {
            case 0:
            case 1:
                for (int n = 1 + int(random.bounded(4)); n > 0; --n)
                    name += QChar(char16_t((random.bounded(2) ? 'a' : 'A') + random.bounded(26)));
                break;
            case 2:
                name += QString::number(random.bounded(100));
                break;
            case 3:
                for (int n = 1 + int(random.bounded(3)); n > 0; --n)
                    name += QChar(char16_t(0x4E00 + random.bounded(0x9FA5 - 0x4E00 + 1)));
                break;
            case 4:
                name += pick(keywords);
                break;
            case 5:
                name += pick(macros);
                break;
            default:
                name += pick(marks);
                break;
            }
        }
        names << name;
    }
    return names;
}

// The projects of random names come last.
constexpr int kRandomNames = 300;

std::vector<Project> projects() {
    std::vector<Project> out;
    for (const char* n : kHostileNames) {
        Project tile;
        tile.tile = QString::fromUtf8(n);
        out.push_back(tile);
        Project block;
        block.block = QString::fromUtf8(n);
        out.push_back(block);
    }
    for (const char* n : kHostilePictures) {
        Project p;
        p.picture = QString::fromUtf8(n);
        out.push_back(p);
    }
    // Numbers at the edges of the int range, under each anchor.
    const auto at = [](TExportAnchor a, int32_t x, int32_t y, int32_t w, int32_t h) {
        Project p;
        p.anchor = a;
        p.x = x, p.y = y, p.w = w, p.h = h;
        return p;
    };
    out.push_back(at(TExportAnchor::Centre, kMax - 1000, 0, 2000, 20));
    out.push_back(at(TExportAnchor::Centre, kMax - 1000, 0, 2002, 20));
    out.push_back(at(TExportAnchor::Centre, kMin, kMin, -1, -1));
    out.push_back(at(TExportAnchor::Centre, kMin, kMin, -2, 0));
    out.push_back(at(TExportAnchor::BottomLeft, 0, kMax, 64, 0));
    out.push_back(at(TExportAnchor::BottomLeft, 0, kMax, 64, 1));
    out.push_back(at(TExportAnchor::BottomLeft, 0, kMin, 64, -1));
    out.push_back(at(TExportAnchor::TopLeft, kMin, kMax, kMax, kMax));
    for (const QString& n : randomNames(kRandomNames)) {
        Project p;
        p.tile = n;
        out.push_back(p);
    }
    return out;
}

// A compiler and the flags of one of its modes.
struct Mode {
    QString name;
    QString program;
    QStringList flags;
};

QStringList strict() { return {"-Wall", "-Wextra", "-pedantic", "-Werror", "-fsyntax-only"}; }

std::vector<Mode> modes() {
    return {
        {"g++ -std=c++17", "g++", QStringList{"-std=c++17"} + strict()},
        // g++'s own default, a GNU mode: linux and unix are macros there.
        {"g++ (GNU mode) -DNDEBUG", "g++", QStringList{"-DNDEBUG"} + strict()},
        // Where co_await, concept and char8_t are keywords.
        {"g++ -std=c++20", "g++", QStringList{"-std=c++20"} + strict()},
        {"clang++ -std=c++17", "clang++", QStringList{"-std=c++17"} + strict()},
        {"clang++ -std=gnu++17", "clang++", QStringList{"-std=gnu++17"} + strict()},
    };
}

class LintPromiseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<Project> all = projects();
    std::vector<std::vector<TLintProblem>> found;

    void SetUp() override {
        for (const Project& p : all) {
            TLintOptions options;
            options.anchor = p.anchor;
            found.push_back(lintDesign(*p.document(), options));
        }
    }
    QString at(const QString& name) const { return dir.filePath(name); }

    // Writes the exports of these projects (by index) and compiles them with
    // every compiler; what each failing project's compilers said. confirm:
    // a project is failing only when it fails on its own too.
    std::map<size_t, QString> compile(const std::vector<size_t>& which, bool confirm) {
        const QString cppDir = at("cpp"), javaDir = at("java");
        QDir().mkpath(cppDir);
        QDir().mkpath(javaDir);
        for (size_t i : which) {
            TExportRequest request;
            request.anchor = all[i].anchor;
            request.encoding = TCodeEncoding::Utf8;
            for (const TExportFile& f : exportFiles(*all[i].document(), request)) {
                if (f.suffix == u".h") fixtures::makeFile(QStringLiteral("%1/e%2.h").arg(cppDir).arg(i), f.bytes);
                if (f.suffix == u".java") {
                    // Each class in a package of its own, on the first line so
                    // that the line numbers stay.
                    const QString package = QStringLiteral("p%1").arg(i);
                    QDir(javaDir).mkpath(package);
                    fixtures::makeFile(QStringLiteral("%1/%2/UIPos.java").arg(javaDir, package),
                                       "package " + package.toUtf8() + "; " + f.bytes);
                }
            }
        }
        std::map<size_t, QString> failed;
        // Without confirm, one compiler's refusal is enough: the next ones
        // get only the projects not refused yet.
        auto untried = [&] {
            std::vector<size_t> out;
            for (size_t i : which)
                if (confirm || !failed.count(i)) out.push_back(i);
            return out;
        };
        for (const Mode& m : modes()) {
            if (QStandardPaths::findExecutable(m.program).isEmpty()) continue;
            for (const auto& [i, said] : compileCpp(m, untried(), confirm))
                failed[i] += QStringLiteral("%1:\n%2\n").arg(m.name, said);
        }
        if (!QStandardPaths::findExecutable("javac").isEmpty())
            for (const auto& [i, said] : compileJava(untried(), confirm))
                failed[i] += QStringLiteral("javac:\n%1\n").arg(said);
        return failed;
    }

    // The projects that fail a compiler: a batch names some in its
    // messages; the rest are compiled again until a batch passes, since a
    // file that breaks badly (an unclosed comment) can hide its followers.
    // With confirm, a named project counts only if it fails on its own too.
    template <class Run>
    std::map<size_t, QString> failing(std::vector<size_t> which, const Run& runOn, const QString& pattern,
                                      bool confirm) {
        std::map<size_t, QString> out;
        while (!which.empty()) {
            const run::Result batch = runOn(which);
            if (batch.ok()) break;
            std::set<size_t> seen;
            const QRegularExpression names(pattern.arg(QStringLiteral("(\\d+)")));
            for (auto m = names.globalMatch(batch.all()); m.hasNext();) seen.insert(m.next().captured(1).toULongLong());
            std::vector<size_t> rest;
            for (size_t i : which)
                if (!seen.count(i)) rest.push_back(i);
            if (rest.size() == which.size()) {
                ADD_FAILURE() << "a failure that names no project:\n" << batch.all().toStdString();
                break;
            }
            for (size_t i : which) {
                if (!seen.count(i)) continue;
                const run::Result alone = confirm ? runOn({i}) : batch;
                if (alone.ok()) continue;
                QStringList lines;
                for (const QString& l : alone.all().split(u'\n'))
                    if (l.contains(pattern.arg(i))) lines << l;
                out[i] = lines.mid(0, 4).join(u'\n');
            }
            which = rest;
        }
        return out;
    }

    std::map<size_t, QString> compileCpp(const Mode& m, const std::vector<size_t>& which, bool confirm) {
        const auto runOn = [&](const std::vector<size_t>& files) {
            QByteArray tu = "#include <cassert>\n#include <cerrno>\n#include <climits>\n#include <cstdint>\n"
                            "#include <cstdio>\n#include <cstdlib>\n#include <string>\n";
            for (size_t i : files)
                tu += QStringLiteral("namespace p%1 {\n#include \"e%1.h\"\n}\n").arg(i).toUtf8();
            tu += "int main() { return 0; }\n";
            fixtures::makeFile(at("cpp/all.cpp"), tu);
            return run::program(m.program, m.flags + QStringList{"all.cpp"}, run::utf8Locale(), at("cpp"));
        };
        return failing(which, runOn, QStringLiteral("e%1.h:"), confirm);
    }

    std::map<size_t, QString> compileJava(const std::vector<size_t>& which, bool confirm) {
        const auto runOn = [&](const std::vector<size_t>& files) {
            QStringList args{"-encoding", "UTF-8", "-Xlint:all", "-Werror", "-Xmaxerrs", "100000", "-d", at("classes")};
            for (size_t i : files) args << QStringLiteral("p%1/UIPos.java").arg(i);
            return run::program("javac", args, run::utf8Locale(), at("java"));
        };
        return failing(which, runOn, QStringLiteral("p%1/UIPos.java:"), confirm);
    }

    std::vector<size_t> where(bool passed) const {
        std::vector<size_t> out;
        for (size_t i = 0; i < all.size(); ++i)
            if (hasErrors(found[i]) != passed) out.push_back(i);
        return out;
    }
};

TEST_F(LintPromiseTest, AnExportTheChecksPassCompiles) {
    const std::vector<size_t> passed = where(true);
    // Not a test of nothing: most random names and the plain ones pass.
    ASSERT_GT(passed.size(), all.size() / 4);
    for (const auto& [i, said] : compile(passed, true))
        ADD_FAILURE() << "the checks passed " << all[i].what().toStdString() << ", yet it does not compile:\n"
                      << said.toStdString();
}

TEST_F(LintPromiseTest, NamesEveryCompilerTakesAreNotRefused) {
    for (const char* name : {"〇", "a１", "Ⅻ", "按钮＿１", "ａｂｃ", "std", "String", "a_B", "_a", "café"}) {
        Project p;
        p.tile = QString::fromUtf8(name);
        EXPECT_FALSE(hasErrors(lintDesign(*p.document()))) << name;
    }
}

// What the checks refuse for a plain fault in a name of the table, some
// compiler refuses. Left out: spellings C++ reserves, which compilers may
// take today; names that are macros elsewhere (stdin is itself on glibc;
// i386 on 32-bit x86); a space at either end, which compilers drop, so that
// the array would not be the name the designer sees; and control
// characters in strings other than line ends, refused as unreadable in the
// code though compilers take them.
TEST_F(LintPromiseTest, WhatTheChecksRefuseForAPlainFaultDoesNotCompile) {
    const QSet<QString> elsewhere = {"stdin", "stdout", "stderr", "i386"};
    const auto plainFault = [&](const TLintProblem& p) {
        switch (p.rule) {
        case TLintRule::BadName:
            if (p.nameCheck.fault == TNameFault::Space && !p.name.trimmed().contains(p.nameCheck.what)) return false;
            return p.nameCheck.fault != TNameFault::Reserved && !elsewhere.contains(p.nameCheck.what);
        case TLintRule::BadPictureName: {
            const QChar c = p.nameCheck.what.front();
            return c.category() != QChar::Other_Control || c == u'\n' || c == u'\r';
        }
        case TLintRule::DuplicateName:
        case TLintRule::OutOfRange:
            return true;
        default:
            return p.severity == TLintSeverity::Warning;
        }
    };
    std::vector<size_t> refused;
    for (size_t i : where(false)) {
        if (i >= all.size() - kRandomNames) break;
        const bool plain = std::all_of(found[i].begin(), found[i].end(), plainFault);
        if (plain) refused.push_back(i);
    }
    ASSERT_GT(refused.size(), 50u);
    const std::map<size_t, QString> failed = compile(refused, false);
    for (size_t i : refused)
        if (!failed.count(i)) {
            QStringList lines;
            for (const TLintProblem& p : found[i]) lines << lintLine(p);
            ADD_FAILURE() << all[i].what().toStdString() << " compiles everywhere, yet the checks said:\n"
                          << lines.join('\n').toStdString();
        }
}

}  // namespace
