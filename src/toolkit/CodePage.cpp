#include "toolkit/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// One converter per direction and thread; iconv_open is too slow to call for
// every name field.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("code page 936 is not available");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t get() const {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset shift state
        return cd_;
    }

private:
    iconv_t cd_;
};

iconv_t encoder() {
    thread_local Converter c("CP936", "UTF-16LE");
    return c.get();
}

iconv_t decoder() {
    thread_local Converter c("UTF-16LE", "CP936");
    return c.get();
}

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}
bool isAscii(const char* data, int size) {
    return std::all_of(data, data + size, [](char c) { return uchar(c) < 0x80; });
}

}  // namespace

namespace CodePage {

QByteArray toAnsi(const QString& text) {
    if (text.isEmpty()) return {};
    // ASCII is the same in code page 936; most names and every number are.
    if (isAscii(text)) return text.toLatin1();
    iconv_t cd = encoder();
    QByteArray out;
    out.resize(text.size() * 2 + 4);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.utf16()));
    size_t inLeft = size_t(text.size()) * 2;
    char* dst = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
        if (r != size_t(-1)) break;
        if (errno == E2BIG) {  // cannot happen with 2 bytes a code unit, but stay safe
            qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = size_t(out.size() - used);
            continue;
        }
        // Unencodable character or lone surrogate: the default character.
        if (outLeft == 0) {
            qsizetype used = dst - out.data();
            out.resize(out.size() + 16);
            dst = out.data() + used;
            outLeft = size_t(out.size() - used);
        }
        *dst++ = '?';
        --outLeft;
        char16_t unit = char16_t(uchar(in[0]) | (uchar(in[1]) << 8));
        size_t skip = 2;
        if (QChar::isHighSurrogate(unit) && inLeft >= 4) {
            char16_t next = char16_t(uchar(in[2]) | (uchar(in[3]) << 8));
            if (QChar::isLowSurrogate(next)) skip = 4;
        }
        in += skip;
        inLeft -= skip;
        encoder();  // reset after the error
    }
    out.resize(dst - out.data());
    return out;
}

QString fromAnsi(const char* data, int size) {
    if (size <= 0) return {};
    if (isAscii(data, size)) return QString::fromLatin1(data, qsizetype(size));
    iconv_t cd = decoder();
    QString out;
    out.resize(size);  // never more code units than bytes
    char* in = const_cast<char*>(data);
    size_t inLeft = size_t(size);
    char* dst = reinterpret_cast<char*>(out.data());
    size_t outLeft = size_t(size) * 2;
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
        if (r != size_t(-1)) break;
        if (outLeft < 2) break;
        // Invalid or truncated sequence: one replacement character per byte.
        const char16_t repl = 0xFFFD;
        memcpy(dst, &repl, 2);
        dst += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
        decoder();
    }
    out.resize((dst - reinterpret_cast<char*>(out.data())) / 2);
    return out;
}

QString fromAnsi(const QByteArray& bytes) { return fromAnsi(bytes.constData(), int(bytes.size())); }

}  // namespace CodePage
