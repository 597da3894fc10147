/*
 * Parses a whole string as a 32-bit integer: leading spaces, one optional sign, an optional
 * hexadecimal prefix, then digits to the very end, so a trailing space is refused. StrToInt throws
 * where tryStrToInt returns nothing.
 */
#include "toolkit/StrictInt.h"

std::optional<int32_t> tryStrToInt(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, a lone sign or a bare prefix such as "$" ends here.
    if (i >= n) return std::nullopt;
    uint64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        else return std::nullopt;
        value = value * uint64_t(base) + uint64_t(digit);
        // Checked after each digit, so value is at most 0xFFFFFFFF before the next multiplication
        // and cannot overflow 64 bits.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal covers the 32 bits as they stand: $FFFFFFFF is -1.
        int32_t v = int32_t(uint32_t(value));
        // Negated as unsigned, since negating the lowest int32_t would overflow: "-$80000000"
        // stays -2147483648.
        return negative ? int32_t(0u - uint32_t(v)) : v;
    }
    if (negative) {
        // One more than the positive limit, since -2147483648 is valid.
        if (value > 2147483648ull) return std::nullopt;
        return int32_t(-int64_t(value));
    }
    if (value > 2147483647ull) return std::nullopt;
    return int32_t(value);
}

int32_t StrToInt(const QString& text) {
    if (auto v = tryStrToInt(text)) return *v;
    throw EConvertError("'" + text.toStdString() + "' is not a valid integer value");
}
