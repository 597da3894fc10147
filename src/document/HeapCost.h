#pragma once
// What the parts of an object take from the heap, so that the history's
// bound counts memory as the allocator hands it out: each block is rounded
// up to 16 bytes with a word of the allocator's own beside it, 32 bytes at
// least, and a large block is mapped in whole pages.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace heapcost {

constexpr size_t kPage = 4096;
constexpr size_t kMappedFrom = size_t(128) << 10;
// The header Qt keeps before the characters of a string or the items of a list.
constexpr size_t kQtHeader = 16;

constexpr size_t block(size_t bytes) {
    if (bytes == 0) return 0;
    if (bytes + 16 >= kMappedFrom) return (bytes + 16 + kPage - 1) / kPage * kPage;
    return std::max<size_t>(32, (bytes + 8 + 15) / 16 * 16);
}

template <class T>
size_t buffer(const std::vector<T>& v) {
    return block(v.capacity() * sizeof(T));
}

// A string's characters; none for an empty one or for one that points at a
// literal.
inline size_t text(const QString& s) {
    return s.capacity() > 0 ? block(kQtHeader + (size_t(s.capacity()) + 1) * sizeof(QChar)) : 0;
}

inline size_t texts(const QStringList& l) {
    size_t n = l.capacity() > 0 ? block(kQtHeader + size_t(l.capacity()) * sizeof(QString)) : 0;
    for (const QString& s : l) n += text(s);
    return n;
}

}  // namespace heapcost
