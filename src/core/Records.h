#pragma once
// The records of the design and their fixed tables. The two tile records are
// written to and read from the project's record files byte for byte, so their
// layout is part of the file format.
#include <QByteArray>
#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "record files are raw little-endian record images");

constexpr int kTableEntries = 2001;  // pictures 0..2000, tiles and blocks 1..2001
constexpr int kNameFieldSize = 256;

// Length byte, then up to 255 bytes of the name in the ANSI code page. Bytes
// past the length are kept as they stand.
using TNameField = uint8_t[kNameFieldSize];

#pragma pack(push, 1)
struct TImgTileData {
    int32_t tag;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t logicSt;
    int16_t imgIndex;
    int16_t level;
    uint8_t isVisible;
    uint8_t isExist;
    uint8_t isCustomLogic;
    TNameField tileName;
    uint8_t filler;
};

struct TLogicTileData {
    int32_t tag;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t logicSt;
    uint8_t isCustomLogic;
    uint8_t isExist;
    TNameField tileName;
    uint8_t filler[2];
};
#pragma pack(pop)

static_assert(sizeof(TImgTileData) == 288);
static_assert(offsetof(TImgTileData, tag) == 0);
static_assert(offsetof(TImgTileData, x) == 4);
static_assert(offsetof(TImgTileData, y) == 8);
static_assert(offsetof(TImgTileData, width) == 12);
static_assert(offsetof(TImgTileData, height) == 16);
static_assert(offsetof(TImgTileData, logicSt) == 20);
static_assert(offsetof(TImgTileData, imgIndex) == 24);
static_assert(offsetof(TImgTileData, level) == 26);
static_assert(offsetof(TImgTileData, isVisible) == 28);
static_assert(offsetof(TImgTileData, isExist) == 29);
static_assert(offsetof(TImgTileData, isCustomLogic) == 30);
static_assert(offsetof(TImgTileData, tileName) == 31);
static_assert(offsetof(TImgTileData, filler) == 287);

static_assert(sizeof(TLogicTileData) == 284);
static_assert(offsetof(TLogicTileData, tag) == 0);
static_assert(offsetof(TLogicTileData, x) == 4);
static_assert(offsetof(TLogicTileData, y) == 8);
static_assert(offsetof(TLogicTileData, width) == 12);
static_assert(offsetof(TLogicTileData, height) == 16);
static_assert(offsetof(TLogicTileData, logicSt) == 20);
static_assert(offsetof(TLogicTileData, isCustomLogic) == 24);
static_assert(offsetof(TLogicTileData, isExist) == 25);
static_assert(offsetof(TLogicTileData, tileName) == 26);
static_assert(offsetof(TLogicTileData, filler) == 282);

// Writes a text into a name field: its first 255 UTF-16 code units, in the
// ANSI code page, cut to 255 bytes; the rest of the field stays as it was.
void writeNameField(TNameField& field, const QString& text);
// The name as text, decoded from the ANSI code page.
QString readNameField(const TNameField& field);
// The name's bytes as stored, without the length byte.
QByteArray nameFieldBytes(const TNameField& field);

struct ETableIndex : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// A table of tile or block records numbered 1 to 2001, allocated once at
// full size. Entries 1..2001 lie back to back, as the record files hold them.
template <class T>
class TRecordTable {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = kTableEntries;

    // Zeroed by the allocator: a table that a load fills only in part, or
    // not at all, never touches the rest of its pages.
    TRecordTable() : data_(static_cast<T*>(std::calloc(kTableEntries + 1, sizeof(T)))) {
        if (!data_) throw std::bad_alloc();
    }
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>);

    static bool inRange(int k) { return k >= kFirst && k <= kLast; }
    T& operator[](int k) {
        if (!inRange(k)) throw ETableIndex("record number out of range");
        zeroed_ = false;
        return data_[k];
    }
    const T& operator[](int k) const {
        if (!inRange(k)) throw ETableIndex("record number out of range");
        return data_[k];
    }
    // Entry 1 onwards, as raw bytes.
    uint8_t* bytes() {
        zeroed_ = false;
        return reinterpret_cast<uint8_t*>(&data_[kFirst]);
    }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(&data_[kFirst]); }
    static constexpr qsizetype byteCapacity() { return qsizetype(sizeof(T)) * kTableEntries; }
    // Nothing to do when nothing was handed out for writing since the table
    // was last zeroed.
    void zeroFill() {
        if (!zeroed_) std::memset(static_cast<void*>(data_.get()), 0, sizeof(T) * (kTableEntries + 1));
        zeroed_ = true;
    }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T[], Free> data_;
    bool zeroed_ = true;
};

using TImgTileTable = TRecordTable<TImgTileData>;
using TLogicTileTable = TRecordTable<TLogicTileData>;
