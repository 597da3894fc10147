// Inputs that reach the edges of the project file parsing, run through the
// fuzzer's own entry under the sanitizers. Inputs the fuzzer finds to crash
// are added here.
#include <gtest/gtest.h>

#include "../../fuzz/LoadInputs.h"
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

// The load fuzzer's own pictures: a header that claims a size with data for
// all of it gets that data only within its limit. The fuzzer found rows of
// 2,680,218,319 bytes times 4,193,424,590 rows overflowing the product.
TEST(LoadFuzzInputs, HugeHeaderPicturesStayWithinTheirLimit) {
    struct Claim {
        uint8_t picture;
        uint32_t width, height;
        bool whole;  // data for the whole claimed size
    };
    const Claim claims[] = {
        {1, 893406106, 4193424590u, false}, {0, 0xFFFFFFFFu, 0xFFFFFFFFu, false}, {5, 0xFFFFFFFFu, 1, false},
        {0, 1, 0xFFFFFFFFu, false},         {0, 0, 5000, false},                    {0, 300, 200, true},
        {3, 5000, 5000, true},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QByteArray png = loadinput::hugeHeaderPicture(loadinput::hugeHeaderPayload(c.picture, c.width, c.height, true));
        EXPECT_EQ(loadinput::be32At(png, 16), c.width);
        EXPECT_EQ(loadinput::be32At(png, 20), c.height);
        EXPECT_LT(png.size(), 1 << 20);
        const bool whole = png.size() > loadinput::fixedPicture(c.picture).size() + 64;
        EXPECT_EQ(whole, c.whole);
    }
}

}  // namespace
