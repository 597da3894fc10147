// Inputs that reach the edges of the project file parsing, run through the
// fuzzer's own entry under the sanitizers. Inputs the fuzzer finds to crash
// are added here.
#include <gtest/gtest.h>

#include "../../fuzz/ProjectInputs.h"

namespace {

QByteArray records(int count, int32_t firstTag, uint8_t fill) {
    QByteArray b(count * 288, char(fill));
    for (int i = 0; i < count; ++i) {
        const int32_t tag = firstTag + i;
        std::memcpy(b.data() + i * 288, &tag, 4);
    }
    return b;
}

TEST(FuzzRegression, EdgeInputsParseCleanly) {
    const std::vector<QByteArray> inputs = {
        {},
        "\xEF\xBB\xBF",
        "\xFF\xFE",
        "\xFE\xFF\x00",                                      // odd UTF-16 length
        "\xFF\xFE\x00\xD8\r\x00",                            // lone surrogate
        "\xB1",                                              // half a double-byte character
        "\r\r\n\n\r",
        QByteArray(70000, '\n'),                             // more layers than a level holds
        QByteArray(576288, '\0'),                            // a full table of zero records
        records(2001, 0, 0xFF),                              // full table, every name 255 bytes of 0xFF
        records(2002, 0, 0x80) + "tail",                     // longer than the table
        records(3, -2147483647 - 1, 0x7F),                   // extreme tags and coordinates
        "../a.png\r\n..\r\n.\r\nsub\\b.png\r\n0*x\r\n2147483647\r\n-2147483648\r\n$7FFFFFFF\r\n",
    };
    for (const QByteArray& in : inputs) {
        SCOPED_TRACE(in.size());
        parseProjectInput(reinterpret_cast<const uint8_t*>(in.constData()), size_t(in.size()));
    }
}

}  // namespace
