#pragma once
// One fuzz input as a project folder: the five project files and the
// pictures the picture list names. Shared by the load fuzzer, its seed
// writer and the regression tests of the inputs it found.
//
// An input is a run of slots, each a mode byte, a 32-bit little-endian
// length and that many bytes (cut to what is left), so that a mutation of
// one slot leaves the others alone. The first five slots are the tile
// records, the block records, the picture list, the layer list and the size
// file; a missing slot is a missing file. Every later slot is a picture,
// written under the name of the picture list's line at its place.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <sys/stat.h>

#include "toolkit/StringList.h"

namespace loadinput {

// ---- Slots

enum FileSlot { kTiles, kBlocks, kPictureList, kLayerList, kSizes, kFileSlots };

// A project file's mode: bit 0 writes it, the bits above choose its spelling.
constexpr uint8_t kWritten = 1;
inline uint8_t fileMode(int spelling) { return uint8_t(kWritten | (spelling << 1)); }

// The spellings each file can be written under. The tile record file is
// chosen in the open dialog as its first spelling, or as itself when its
// name holds the extension twice; the load finds the others ignoring case.
inline const std::array<QStringList, kFileSlots>& spellings() {
    static const std::array<QStringList, kFileSlots> s = {
        QStringList{"p.UI_Korvalin_dat", "P.ui_korvalin_DAT", "p.UI_Korvalin_dat.UI_Korvalin_dat"},
        QStringList{"p.Custom_UI_Korvalin_dat", "P.CUSTOM_UI_korvalin_dat"},
        QStringList{"p.Res_Korvalin_dat", "p.res_KORVALIN_dat"},
        QStringList{"p.level_Korvalin_dat", "p.Level_Korvalin_dat", "p.LEVEL_korvalin_DAT"},
        QStringList{"p.Ex_Korvalin_dat", "p.ex_korvalin_dat"},
    };
    return s;
}

// A picture's mode: the low four bits its kind, bit 4 writes its name with
// the case of every letter swapped.
enum PictureKind : uint8_t {
    kRaw,         // the slot's bytes as they stand
    kFixed,       // [index] one of a few small valid pictures
    kTruncated,   // [index, u16 cut] a valid picture cut short
    kHugeHeader,  // [index, u32 width, u32 height, flags] its header claims this size; flag 1: data for all of it
    kPaletted,    // [entries, depth, transparent entries, width, height, pixel bytes...]
    kPatched,     // [index, u16 offset, bytes...] bytes written over a valid picture, checksums made right
    kSpecial,     // [what] a folder, a named pipe or a link to /dev/zero
    kPictureKinds
};
constexpr uint8_t kNameCaseSwapped = 0x10;
constexpr int kMaxPictures = 16;
enum Special : uint8_t { kFolder, kPipe, kDevZero };

struct Slot {
    uint8_t mode = 0;
    QByteArray bytes;
};

inline void appendU16(QByteArray& b, uint16_t v) {
    for (int i = 0; i < 2; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
inline void appendU32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
inline uint32_t u32At(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | (at + i < b.size() ? uint8_t(b[at + i]) : 0u);
    return v;
}
inline uint8_t u8At(const QByteArray& b, qsizetype at) { return at < b.size() ? uint8_t(b[at]) : 0; }
inline uint16_t u16At(const QByteArray& b, qsizetype at) { return uint16_t(u8At(b, at) | u8At(b, at + 1) << 8); }

inline QByteArray encode(const std::vector<Slot>& parts) {
    QByteArray out;
    for (const Slot& s : parts) {
        out.append(char(s.mode));
        appendU32(out, uint32_t(s.bytes.size()));
        out.append(s.bytes);
    }
    return out;
}

inline std::vector<Slot> decode(const QByteArray& input) {
    std::vector<Slot> parts;
    qsizetype at = 0;
    while (at < input.size() && parts.size() < size_t(kFileSlots + kMaxPictures)) {
        Slot s;
        s.mode = uint8_t(input[at]);
        const qsizetype length = std::min<qsizetype>(u32At(input, at + 1), std::max<qsizetype>(input.size() - at - 5, 0));
        s.bytes = input.mid(at + 5, length);
        at += 5 + length;
        parts.push_back(std::move(s));
    }
    return parts;
}

// ---- PNG pictures, built here so that most of them get past the decoder's
// signature and checksums.

inline uint32_t crc32(const char* data, qsizetype size) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) c = table[(c ^ uint8_t(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline void appendBE32(QByteArray& b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.append(char((v >> (8 * i)) & 0xFF));
}
inline void putBE32(QByteArray& b, qsizetype at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * (3 - i))) & 0xFF);
}
inline uint32_t be32At(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

inline QByteArray pngChunk(const char* type, const QByteArray& body) {
    QByteArray c;
    appendBE32(c, uint32_t(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    c.append(typed);
    appendBE32(c, crc32(typed.constData(), typed.size()));
    return c;
}

// A zlib stream of stored blocks: no compression, so the same bytes always.
inline QByteArray zlibStored(const QByteArray& raw) {
    QByteArray z("\x78\x01", 2);
    qsizetype at = 0;
    do {
        const uint16_t n = uint16_t(std::min<qsizetype>(raw.size() - at, 65535));
        z.append(char(at + n == raw.size() ? 1 : 0));
        appendU16(z, n);
        appendU16(z, uint16_t(~n));
        z.append(raw.mid(at, n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (char c : raw) {
        a = (a + uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    appendBE32(z, (b << 16) | a);
    return z;
}

// A zlib stream of `size` zero bytes: every row of an all-zero picture with
// filter 0. Compressed, so that a picture of many megapixels fits an input;
// the last few are kept, since a run tries the same sizes again and again.
inline QByteArray zlibZeros(qsizetype size) {
    static std::map<qsizetype, QByteArray> cache;
    if (const auto it = cache.find(size); it != cache.end()) return it->second;
    if (cache.size() >= 4) cache.clear();
    return cache[size] = qCompress(QByteArray(size, '\0'), 9).mid(4);  // without Qt's length prefix
}

struct PictureShape {
    uint32_t width = 1, height = 1;
    uint8_t depth = 8, colourType = 6;
    int paletteEntries = 0, transparentEntries = 0;
};

inline int channelsOf(uint8_t colourType) {
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}
inline qsizetype rowBytes(const PictureShape& s) {
    return (qsizetype(s.width) * channelsOf(s.colourType) * s.depth + 7) / 8;
}

inline QByteArray pngHeader(const PictureShape& s) {
    QByteArray ihdr;
    appendBE32(ihdr, s.width);
    appendBE32(ihdr, s.height);
    ihdr.append(char(s.depth));
    ihdr.append(char(s.colourType));
    ihdr.append(QByteArray(3, '\0'));  // deflate, adaptive filters, not interlaced
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append(pngChunk("IHDR", ihdr));
    if (s.paletteEntries > 0) {
        QByteArray plte;
        for (int i = 0; i < s.paletteEntries; ++i) {
            plte.append(char(i * 37));
            plte.append(char(255 - i * 11));
            plte.append(char(i * 5));
        }
        png.append(pngChunk("PLTE", plte));
    }
    if (s.transparentEntries > 0) png.append(pngChunk("tRNS", QByteArray(s.transparentEntries, char(0x80))));
    return png;
}

// A picture of a small shape whose pixel bytes repeat `pixels` (zeros
// without it), each row with filter 0.
inline QByteArray png(const PictureShape& s, const QByteArray& pixels) {
    const qsizetype row = rowBytes(s);
    QByteArray raw;
    raw.reserve(qsizetype(s.height) * (row + 1));
    qsizetype k = 0;
    for (uint32_t y = 0; y < s.height; ++y) {
        raw.append('\0');
        for (qsizetype x = 0; x < row; ++x) raw.append(pixels.isEmpty() ? '\0' : pixels[k++ % pixels.size()]);
    }
    return pngHeader(s) + pngChunk("IDAT", zlibStored(raw)) + pngChunk("IEND", {});
}

inline const std::vector<QByteArray>& fixedPictures() {
    static const std::vector<QByteArray> set = [] {
        std::vector<QByteArray> v;
        v.push_back(png({2, 2, 8, 6}, QByteArray("\xFF\x00\x00\xFF\x00\x00\x00\x00", 8)));  // RGBA, half transparent
        v.push_back(png({3, 1, 8, 2}, "\x10\x80\xF0"));                                     // RGB
        v.push_back(png({5, 3, 1, 0}, "\xA8"));                                             // one bit grey
        v.push_back(png({4, 4, 8, 3, 4, 2}, QByteArray("\x00\x01\x02\x03", 4)));            // paletted, two see-through
        v.push_back(png({7, 2, 2, 3, 3, 0}, "\x1B"));                                       // two-bit paletted
        v.push_back(png({1, 1, 16, 4}, "\x12\x34\xFF\xFF"));                                // 16-bit grey and alpha
        return v;
    }();
    return set;
}
inline const QByteArray& fixedPicture(uint8_t index) { return fixedPictures()[index % fixedPictures().size()]; }

// Walks the chunks of a picture and makes every whole chunk's checksum right.
inline QByteArray withRightChecksums(QByteArray png) {
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const qsizetype length = be32At(png, at);
        if (length > png.size() - at - 12) break;
        putBE32(png, at + 8 + length, crc32(png.constData() + at + 4, 4 + length));
        at += 12 + length;
    }
    return png;
}

// No picture with data for all of a claimed size is made larger than this.
constexpr qsizetype kFullDataLimit = qsizetype(128) << 20;

inline QByteArray hugeHeaderPicture(const QByteArray& payload) {
    const uint8_t index = u8At(payload, 0);
    QByteArray p = fixedPicture(index);
    const uint32_t w = u32At(payload, 1), h = u32At(payload, 5);
    putBE32(p, 16, w);
    putBE32(p, 20, h);
    p = withRightChecksums(p);
    if (!(u8At(payload, 9) & 1)) return p;
    // Data for the whole claimed size, so that the picture decodes whole.
    const PictureShape shape{w, h, uint8_t(p[24]), uint8_t(p[25])};
    // A row can take billions of bytes: bounded before it is multiplied.
    if (w == 0 || h == 0 || rowBytes(shape) + 1 > kFullDataLimit / h) return p;
    const qsizetype raw = qsizetype(h) * (rowBytes(shape) + 1);
    const qsizetype idat = p.indexOf("IDAT") - 4;
    return p.left(idat) + pngChunk("IDAT", zlibZeros(raw)) + pngChunk("IEND", {});
}

inline QByteArray palettedPicture(const QByteArray& payload) {
    static constexpr uint8_t depths[] = {1, 2, 4, 8};
    PictureShape s;
    s.colourType = 3;
    s.paletteEntries = u8At(payload, 0);
    s.depth = depths[u8At(payload, 1) % 4];
    s.transparentEntries = u8At(payload, 2);
    s.width = 1 + u8At(payload, 3) % 64;
    s.height = 1 + u8At(payload, 4) % 64;
    return png(s, payload.mid(5));
}

inline QByteArray patchedPicture(const QByteArray& payload) {
    QByteArray p = fixedPicture(u8At(payload, 0));
    const qsizetype at = u16At(payload, 1) % p.size();
    const QByteArray patch = payload.mid(3);
    if (at + patch.size() > p.size()) p.resize(at + patch.size());
    p.replace(at, patch.size(), patch);
    return withRightChecksums(p);
}

inline QByteArray pictureBytes(uint8_t kind, const QByteArray& payload) {
    switch (kind) {
    case kFixed: return fixedPicture(u8At(payload, 0));
    case kTruncated: {
        const QByteArray& p = fixedPicture(u8At(payload, 0));
        return p.left(u16At(payload, 1) % p.size());
    }
    case kHugeHeader: return hugeHeaderPicture(payload);
    case kPaletted: return palettedPicture(payload);
    case kPatched: return patchedPicture(payload);
    default: return payload;
    }
}

// ---- Payloads of the picture kinds, for seeds and tests

inline QByteArray u8s(std::initializer_list<uint8_t> v) {
    QByteArray b;
    for (uint8_t c : v) b.append(char(c));
    return b;
}
inline QByteArray truncatedPayload(uint8_t index, uint16_t cut) {
    QByteArray b = u8s({index});
    appendU16(b, cut);
    return b;
}
inline QByteArray hugeHeaderPayload(uint8_t index, uint32_t width, uint32_t height, bool fullData) {
    QByteArray b = u8s({index});
    appendU32(b, width);
    appendU32(b, height);
    b.append(char(fullData ? 1 : 0));
    return b;
}

// ---- The folder

struct Project {
    QString folder;              // ends in "/"
    QString chosen;              // what the open dialog answers
    QByteArray tiles, blocks;    // the bytes of the record files written
    QStringList pictureLines;    // the lines of the picture list written
    bool hasTiles = false, hasBlocks = false;
};

inline QString caseSwapped(QString s) {
    for (QChar& c : s) c = c.isUpper() ? c.toLower() : c.toUpper();
    return s;
}

// A name that stays inside the folder, whatever a picture list line holds.
inline bool staysInFolder(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

inline void writeSpecial(const QString& path, uint8_t what) {
    switch (what % 3) {
    case kFolder: QDir().mkdir(path); break;
    case kPipe: ::mkfifo(QFile::encodeName(path).constData(), 0600); break;
    default: QFile::link(QStringLiteral("/dev/zero"), path); break;
    }
}

// Writes the project of one input into `folder` (which must exist and be
// empty). No picture takes a name that a project file could have, and no
// two pictures names that differ only in case, so that which file a load
// finds never depends on the order of the folder's listing.
// Without `specialFiles`, a picture of the special kind is left out.
inline Project writeProject(const QByteArray& input, const QString& folder, bool specialFiles = true) {
    Project p;
    p.folder = folder.endsWith(u'/') ? folder : folder + u'/';
    p.chosen = p.folder + spellings()[kTiles][0];
    const std::vector<Slot> parts = decode(input);
    QSet<QString> taken;
    for (const QStringList& names : spellings())
        for (const QString& name : names) taken.insert(name.toCaseFolded());
    for (int i = 0; i < kFileSlots && i < int(parts.size()); ++i) {
        const Slot& s = parts[size_t(i)];
        if (!(s.mode & kWritten)) continue;
        const QStringList& names = spellings()[size_t(i)];
        const QString name = names[(s.mode >> 1) % names.size()];
        writeFile(p.folder + name, s.bytes);
        if (i == kTiles) {
            p.hasTiles = true;
            p.tiles = s.bytes;
            if (name.endsWith(u".UI_Korvalin_dat.UI_Korvalin_dat")) p.chosen = p.folder + name;
        } else if (i == kBlocks) {
            p.hasBlocks = true;
            p.blocks = s.bytes;
        } else if (i == kPictureList) {
            p.pictureLines = decodeLines(s.bytes).lines;
        }
    }
    for (size_t i = kFileSlots; i < parts.size(); ++i) {
        const qsizetype line = qsizetype(i) - kFileSlots;
        if (line >= p.pictureLines.size()) break;
        const Slot& s = parts[i];
        const QString name = s.mode & kNameCaseSwapped ? caseSwapped(p.pictureLines[line]) : p.pictureLines[line];
        if (!staysInFolder(name) || taken.contains(name.toCaseFolded())) continue;
        taken.insert(name.toCaseFolded());
        const uint8_t kind = (s.mode & 0x0F) % kPictureKinds;
        if (kind == kSpecial) {
            if (specialFiles) writeSpecial(p.folder + name, u8At(s.bytes, 0));
        } else {
            writeFile(p.folder + name, pictureBytes(kind, s.bytes));
        }
    }
    return p;
}

// ---- Building inputs

class InputBuilder {
public:
    InputBuilder() : parts_(kFileSlots) {}
    InputBuilder& file(FileSlot slot, const QByteArray& bytes, int spelling = 0) {
        parts_[slot] = {fileMode(spelling), bytes};
        return *this;
    }
    InputBuilder& picture(PictureKind kind, const QByteArray& payload, bool caseSwapped = false) {
        parts_.push_back({uint8_t(kind | (caseSwapped ? kNameCaseSwapped : 0)), payload});
        return *this;
    }
    QByteArray bytes() const { return encode(parts_); }

private:
    std::vector<Slot> parts_;
};

}  // namespace loadinput
