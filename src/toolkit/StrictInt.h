#pragma once
// The strict conversion of typed numbers to a signed 32-bit integer: optional
// leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x". Anything else, an empty text or a value out
// of range fails.
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

struct EConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<int32_t> tryStrToInt(const QString& text);
// Throws EConvertError on failure.
int32_t StrToInt(const QString& text);
