#include "export/UIPosExport.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "toolkit/CodePage.h"

namespace {

struct Offset {
    qint64 dx = 0;
    qint64 dy = 0;
};

// Halves truncate toward zero; sums are taken wide so no value can overflow.
Offset anchorOffset(TExportAnchor anchor, int32_t w, int32_t h) {
    switch (anchor) {
    case TExportAnchor::TopLeft:
        return {};
    case TExportAnchor::BottomLeft:
        return {0, h};
    case TExportAnchor::Centre:
        return {qint64(w) / 2, qint64(h) / 2};
    }
    return {};
}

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

}  // namespace

TExportTexts buildExportTexts(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                              int tileCount, const TLogicTileTable& blocks, int blockCount, TExportAnchor anchor) {
    static const QByteArray picturesComment = ansi(u"  //图片资源路径");
    static const QByteArray tilesComment = ansi(u"  //图片坐标定义，resid,x,y");
    static const QByteArray residComment = ansi(
        u"  //resid是指在resPath中的id, 如果为0就取值resPath[0]的资源, 可先利用resPath生成图片资源数组，再逐个绘制");
    static const QByteArray blocksComment = ansi(u"  //注意自定义图块采取的是x,y,width,heigh的模式");

    const int nPictures = std::clamp(pictureCount, 0, TImgDataTable::kSize);
    const int nTiles = std::clamp(tileCount, 0, kTableEntries);
    const int nBlocks = std::clamp(blockCount, 0, kTableEntries);

    TExportTexts t;
    QList<QByteArray>& j = t.java;
    QList<QByteArray>& c = t.cpp;
    j.reserve(nPictures + nTiles + nBlocks + 16);
    c.reserve(nPictures + nTiles + nBlocks + 16);

    // "inline" and <string> make the header valid C++17: a static member of
    // class or array type can only be initialised in the class when inline.
    c << "#pragma once" << "#include <string>";
    j << "class UIPos{" << "";
    c << "class UIPos{" << "" << "public: ";
    j << picturesComment << "  public final static String[] resPath = {";
    c << picturesComment << "  inline static const std::string resPath[] = {";
    // With no picture the list holds one empty name: C++ has no empty arrays.
    if (nPictures == 0) {
        j << "   \"\" };";
        c << "   \"\" };";
    }
    for (int i = 0; i < nPictures; ++i) {
        const TNameField& name = pictures[i].imgName;
        const QByteArray line = (Line(name[0] + 8) << "   \"" << name << (i + 1 < nPictures ? "\"," : "\" };")).take();
        j << line;
        c << line;
    }
    j << "" << tilesComment << residComment;
    c << "" << tilesComment << residComment;
    for (int k = 1; k <= nTiles; ++k) {
        const TImgTileData& r = tiles[k];
        if (!r.isExist) continue;
        const Offset o = anchorOffset(anchor, r.width, r.height);
        const TNameField& name = r.tileName;
        j << (Line(name[0] + 96) << "  public final static int[] " << name << " = {" << qint64(r.imgIndex) << " , "
                                     << r.x + o.dx << " , " << r.y + o.dy << " };")
                 .take();
        c << (Line(name[0] + 96) << "  inline static const int " << name << "[3] = {" << qint64(r.imgIndex) << " , "
                                     << r.x + o.dx << " , " << r.y + o.dy << " };")
                 .take();
    }
    j << "" << blocksComment;
    c << "" << blocksComment;
    for (int k = 1; k <= nBlocks; ++k) {
        const TLogicTileData& r = blocks[k];
        if (!r.isExist) continue;
        const Offset o = anchorOffset(anchor, r.width, r.height);
        const TNameField& name = r.tileName;
        j << (Line(name[0] + 112) << "  public final static int[] custom_" << name << " = {" << r.x + o.dx << " , "
                                      << r.y + o.dy << ", " << qint64(r.width) << " , " << qint64(r.height) << "};")
                 .take();
        c << (Line(name[0] + 112) << "  inline static const int custom_" << name << "[4] = {" << r.x + o.dx << " , "
                                      << r.y + o.dy << ", " << qint64(r.width) << " , " << qint64(r.height) << "};")
                 .take();
    }
    j << "}";
    c << "};";
    return t;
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
