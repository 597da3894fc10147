#include "export/UIPosExport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "toolkit/CodePage.h"

namespace {

QByteArray ansi(const char16_t* text) { return CodePage::toAnsi(QString::fromUtf16(text)); }

// Builds one line with a single allocation; there are thousands per export,
// so the pieces are copied in directly rather than through QByteArray's
// general append.
class Line {
public:
    explicit Line(qsizetype capacity) : bytes_(capacity, Qt::Uninitialized) {}
    Line& operator<<(const char* text) { return put(text, qsizetype(std::strlen(text))); }
    Line& operator<<(const QByteArray& text) { return put(text.constData(), text.size()); }
    Line& operator<<(const TNameField& name) { return put(reinterpret_cast<const char*>(name + 1), name[0]); }
    Line& operator<<(qint64 v) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        return put(buf, r.ptr - buf);
    }
    QByteArray take() {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }

private:
    Line& put(const char* data, qsizetype n) {
        if (used_ + n > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, used_ + n));
        std::memcpy(bytes_.data() + used_, data, size_t(n));
        used_ += n;
        return *this;
    }
    QByteArray bytes_;
    qsizetype used_ = 0;
};

// One exported array: a tile's {resid, x, y} or a block's {x, y, w, h}.
struct Values {
    QByteArray name;  // as declared, "custom_" before a block's
    QByteArray text;  // from "{" to "};", with the separators of its kind
    qint64 v[4];
    int count;
};

// What the texts list, whatever form they take.
struct Contents {
    QList<QByteArray> pictureLines;  // the picture list's lines, the last closing it
    std::vector<Values> tiles, blocks;
};

Contents collect(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles, int tileCount,
                 const TLogicTileTable& blocks, int blockCount, const TExportSettings& settings,
                 int32_t screenHeight) {
    const int nPictures = std::clamp(pictureCount, 0, TImgDataTable::kSize);
    const int nTiles = std::clamp(tileCount, 0, kTableEntries);
    const int nBlocks = std::clamp(blockCount, 0, kTableEntries);
    // y-up: measured from the bottom of the screen instead of down from its top.
    auto y = [&](qint64 v) { return settings.yUp ? qint64(screenHeight) - v : v; };
    Contents c;
    c.pictureLines.reserve(std::max(nPictures, 1));
    // With no picture the list holds one empty name: C++ has no empty arrays.
    if (nPictures == 0) c.pictureLines << "   \"\" };";
    for (int i = 0; i < nPictures; ++i) {
        const TNameField& name = pictures[i].imgName;
        c.pictureLines << (Line(name[0] + 8) << "   \"" << name << (i + 1 < nPictures ? "\"," : "\" };")).take();
    }
    c.tiles.reserve(size_t(nTiles));
    for (int k = 1; k <= nTiles; ++k) {
        const TImgTileData& r = tiles[k];
        if (!r.isExist) continue;
        const auto [ax, ay] = anchoredPoint(settings.anchor, r.x, r.y, r.width, r.height);
        Values v{(Line(r.tileName[0]) << r.tileName).take(), {}, {r.imgIndex, ax, y(ay), 0}, 3};
        v.text = (Line(48) << "{" << v.v[0] << " , " << v.v[1] << " , " << v.v[2] << " };").take();
        c.tiles.push_back(std::move(v));
    }
    c.blocks.reserve(size_t(nBlocks));
    for (int k = 1; k <= nBlocks; ++k) {
        const TLogicTileData& r = blocks[k];
        if (!r.isExist) continue;
        const auto [ax, ay] = anchoredPoint(settings.anchor, r.x, r.y, r.width, r.height);
        Values v{(Line(r.tileName[0] + 8) << "custom_" << r.tileName).take(),
                 {},
                 {ax, y(ay), r.width, r.height},
                 4};
        v.text = (Line(64) << "{" << v.v[0] << " , " << v.v[1] << ", " << v.v[2] << " , " << v.v[3] << "};").take();
        c.blocks.push_back(std::move(v));
    }
    return c;
}

struct Comments {
    QByteArray pictures = ansi(u"  //图片资源路径");
    QByteArray tiles = ansi(u"  //图片坐标定义，resid,x,y");
    QByteArray resid = ansi(
        u"  //resid是指在resPath中的id, 如果为0就取值resPath[0]的资源, 可先利用resPath生成图片资源数组，再逐个绘制");
    QByteArray blocks = ansi(u"  //注意自定义图块采取的是x,y,width,heigh的模式");
    QByteArray javaParts = ansi(u"  //数组较多，类的初始化代码超过了Java的64KB上限，所以数值在下面的嵌套类中初始化");
    QByteArray cppValues = ansi(u"//C++17之前头文件里不能定义类的静态数组成员，所以数值放在类模板中，类继承它");
};

const Comments& comments() {
    static const Comments c;
    return c;
}

// The bytes javac needs to push a constant: iconst, bipush, sipush, or an
// ldc of at most three bytes.
qint64 pushBytes(qint64 v) {
    if (v >= -1 && v <= 5) return 1;
    if (v >= -128 && v <= 127) return 2;
    return 3;
}

qint64 arrayBytes(const Values& v) {
    qint64 n = pushBytes(v.count) + 2 + 3;  // the length, newarray, putstatic
    for (int j = 0; j < v.count; ++j) n += 1 + pushBytes(j) + pushBytes(v.v[j]) + 1;  // dup, index, value, iastore
    return n;
}

qint64 initializerBound(const Contents& c) {
    const qint64 nPictures = c.pictureLines.size();
    qint64 n = 1 + pushBytes(nPictures) + 3 + 3;  // return; the length, anewarray, putstatic
    for (qint64 i = 0; i < nPictures; ++i) n += 1 + pushBytes(i) + 3 + 1;  // dup, index, ldc, aastore
    for (const auto* list : {&c.tiles, &c.blocks})
        for (const Values& v : *list) n += arrayBytes(v);
    return n;
}

QList<QByteArray> javaText(const Contents& c, const TExportSettings& s, bool inParts) {
    const Comments& k = comments();
    const QByteArray cls = CodePage::toAnsi(s.className);
    QList<QByteArray> j;
    j.reserve(c.pictureLines.size() + qsizetype(c.tiles.size() + c.blocks.size()) * (inParts ? 2 : 1) + 32);
    // In a package the class is public, so that the game's other packages
    // can read it; javac then wants it in a file named after it.
    if (!s.javaPackage.isEmpty()) j << "package " + CodePage::toAnsi(s.javaPackage) + ';' << "" << "public class " + cls + '{';
    else j << "class " + cls + '{';
    j << "" << k.pictures << "  public final static String[] resPath = {";
    j << c.pictureLines;
    // Parts of at most this many arrays keep each nested initializer far
    // below the limit, whatever the values.
    constexpr qsizetype kPerPart = 1000;
    qsizetype index = 0;
    auto declare = [&](const Values& v) {
        Line l(v.name.size() * 2 + 48);
        l << "  public final static int[] " << v.name << " = ";
        if (inParts) l << "$" << qint64(index++ / kPerPart) << "." << v.name << ";";
        else l << v.text;
        j << l.take();
    };
    j << "" << k.tiles << k.resid;
    for (const Values& v : c.tiles) declare(v);
    j << "" << k.blocks;
    for (const Values& v : c.blocks) declare(v);
    if (inParts) {
        // "$" never begins a name the checks pass, so the parts cannot hide
        // an array of the same name.
        j << "" << k.javaParts;
        index = 0;
        for (const auto* list : {&c.tiles, &c.blocks})
            for (const Values& v : *list) {
                if (index % kPerPart == 0) {
                    if (index > 0) j << "  }";
                    j << (Line(48) << "  private static final class $" << qint64(index / kPerPart) << " {").take();
                }
                j << (Line(v.name.size() + v.text.size() + 32) << "    static final int[] " << v.name << " = " << v.text)
                         .take();
                ++index;
            }
        if (index > 0) j << "  }";
    }
    j << "}";
    return j;
}

QList<QByteArray> namespaceOpening(const TExportSettings& s) {
    QList<QByteArray> lines;
    if (!s.cppNamespace.isEmpty())
        for (const QString& part : s.cppNamespace.split(QStringLiteral("::")))
            lines << "namespace " + CodePage::toAnsi(part) + " {";
    return lines;
}

QList<QByteArray> namespaceClosing(const TExportSettings& s) {
    QList<QByteArray> lines;
    if (!s.cppNamespace.isEmpty()) {
        const QStringList parts = s.cppNamespace.split(QStringLiteral("::"));
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) lines << "}  // namespace " + CodePage::toAnsi(*it);
    }
    return lines;
}

// C++17: "inline" and <string> make the header valid: a static member of
// class or array type can only be initialised in the class when inline.
QList<QByteArray> cppInline(const Contents& c, const TExportSettings& s) {
    const Comments& k = comments();
    QList<QByteArray> h;
    h.reserve(c.pictureLines.size() + qsizetype(c.tiles.size() + c.blocks.size()) + 32);
    h << "#pragma once" << "#include <string>" << namespaceOpening(s);
    h << "class " + CodePage::toAnsi(s.className) + '{' << "" << "public: ";
    h << k.pictures << "  inline static const std::string resPath[] = {" << c.pictureLines;
    h << "" << k.tiles << k.resid;
    for (const Values& v : c.tiles)
        h << (Line(v.name.size() + v.text.size() + 40) << "  inline static const int " << v.name << "[3] = " << v.text)
                 .take();
    h << "" << k.blocks;
    for (const Values& v : c.blocks)
        h << (Line(v.name.size() + v.text.size() + 40) << "  inline static const int " << v.name << "[4] = " << v.text)
                 .take();
    h << "};" << namespaceClosing(s);
    return h;
}

// C++11 and C++14: the static members of a class template may be defined in
// a header that many files include, so the values are members of one that
// the class derives from. Its parameter has the class's name, which no
// array may take, so that no array can hide it.
QList<QByteArray> cppTemplate(const Contents& c, const TExportSettings& s) {
    const Comments& k = comments();
    const QByteArray cls = CodePage::toAnsi(s.className);
    const QByteArray values = cls + CodePage::toAnsi(UIPosNames::kValuesSuffix);
    const QByteArray head = "template <class " + cls + "> const ";
    const QByteArray owner = values + '<' + cls + ">::";
    const qint64 nPictures = c.pictureLines.size();
    QList<QByteArray> h;
    h.reserve(c.pictureLines.size() + qsizetype(c.tiles.size() + c.blocks.size()) * 2 + 32);
    h << "#pragma once" << "#include <string>" << namespaceOpening(s) << k.cppValues;
    h << "template <class " + cls + "> struct " + values + '{' << "" << "public: ";
    h << k.pictures << (Line(48) << "  static const std::string resPath[" << nPictures << "];").take();
    h << "" << k.tiles << k.resid;
    for (const Values& v : c.tiles) h << "  static const int " + v.name + "[3];";
    h << "" << k.blocks;
    for (const Values& v : c.blocks) h << "  static const int " + v.name + "[4];";
    h << "};" << "";
    h << (Line(head.size() + owner.size() + 48) << head << "std::string " << owner << "resPath[" << nPictures << "] = {")
             .take();
    h << c.pictureLines;
    for (const auto* list : {&c.tiles, &c.blocks})
        for (const Values& v : *list)
            h << (Line(head.size() + owner.size() + v.name.size() + v.text.size() + 16)
                  << head << "int " << owner << v.name << '[' + QByteArray::number(v.count) + "] = " << v.text)
                     .take();
    h << "" << "class " + cls + " : public " + values + '<' + cls + "> {};" << namespaceClosing(s);
    return h;
}

}  // namespace

TExportTexts buildExportTexts(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                              int tileCount, const TLogicTileTable& blocks, int blockCount,
                              const TExportSettings& settings, int32_t screenHeight) {
    const Contents c = collect(pictures, pictureCount, tiles, tileCount, blocks, blockCount, settings, screenHeight);
    TExportTexts t;
    t.java = javaText(c, settings, initializerBound(c) > kJavaMaxCodeBytes);
    t.cpp = settings.cppStandard == TCppStandard::Cpp17 ? cppInline(c, settings) : cppTemplate(c, settings);
    return t;
}

TExportTexts buildExportTexts(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                              int tileCount, const TLogicTileTable& blocks, int blockCount, TExportAnchor anchor) {
    TExportSettings settings;
    settings.anchor = anchor;
    return buildExportTexts(pictures, pictureCount, tiles, tileCount, blocks, blockCount, settings, 0);
}

qint64 javaInitializerBound(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                            int tileCount, const TLogicTileTable& blocks, int blockCount,
                            const TExportSettings& settings, int32_t screenHeight) {
    return initializerBound(collect(pictures, pictureCount, tiles, tileCount, blocks, blockCount, settings, screenHeight));
}

QByteArray textFileBytes(const QList<QByteArray>& lines) {
    qsizetype size = 0;
    for (const QByteArray& l : lines) size += l.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char* p = out.data();
    for (const QByteArray& l : lines) {
        std::memcpy(p, l.constData(), size_t(l.size()));
        p += l.size();
        *p++ = '\r';
        *p++ = '\n';
    }
    return out;
}

QByteArray codeFileBytes(const QList<QByteArray>& lines, TCodeEncoding encoding) {
    if (encoding == TCodeEncoding::Cp936) return textFileBytes(lines);
    QList<QByteArray> utf8;
    utf8.reserve(lines.size());
    for (const QByteArray& l : lines) utf8.append(CodePage::fromAnsi(l).toUtf8());
    return textFileBytes(utf8);
}
