#include "graphics/JpegDecode.h"
#include "graphics/JpegHeader.h"

#include "JpegErrors.h"
#include "JpegFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

namespace graphics {
void PrintTo(const JpegHeader& h, std::ostream* out) {
    *out << h.width << "x" << h.height << (h.grayscale ? " grayscale" : " colour")
         << (h.multipleScans ? ", several scans" : ", one scan");
}
}  // namespace graphics

namespace {

using fixtures::Bytes;
using fixtures::Colours;
using graphics::JpegHeader;

struct HeaderCase {
    const char* name;
    Bytes (*file)();
    JpegHeader expected;
};

class HeaderCases : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCases, ReportsSizeColoursAndScans) {
    EXPECT_EQ(graphics::readJpegHeader(GetParam().file()), GetParam().expected);
}

// Garbage where the scan data belongs: a second start-of-image marker, which a
// decode cannot get past, then noise.
TEST_P(HeaderCases, NeverReadsTheScanData) {
    const Bytes good = GetParam().file();
    Bytes damaged(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(fixtures::scanData(good)));
    damaged.insert(damaged.end(), {0xFF, 0xD8, 0x13, 0x57, 0x9B, 0xDF, 0x02, 0x46});

    EXPECT_EQ(graphics::readJpegHeader(damaged), GetParam().expected);
    graphics::DecodedPicture picture;
    EXPECT_TRUE(fixtures::jpegErrorOf([&] { graphics::decodeJpeg(damaged, picture); }).has_value());
}

TEST_P(HeaderCases, NeedsNothingPastTheScanHeader) {
    const Bytes file = GetParam().file();
    for (std::size_t length = fixtures::scanData(file); length <= file.size(); ++length) {
        EXPECT_EQ(graphics::readJpegHeader(std::span(file).first(length)), GetParam().expected)
            << "cut at " << length << " of " << file.size();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeaderCases,
    testing::Values(
        HeaderCase{"Baseline420", [] { return fixtures::encode(fixtures::blocks(45, 29, Colours::Rgb)); },
                   {45, 29, false, false}},
        HeaderCase{"Progressive",
                   [] { return fixtures::encode(fixtures::blocks(40, 40, Colours::Rgb), {.progressive = true}); },
                   {40, 40, false, true}},
        HeaderCase{"Grayscale", [] { return fixtures::encode(fixtures::blocks(37, 18, Colours::Gray)); },
                   {37, 18, true, false}},
        // Longer than a piece of input, so skipping it crosses into the next one.
        HeaderCase{"LongApplicationSegment",
                   [] {
                       return fixtures::encode(fixtures::blocks(45, 29, Colours::Rgb),
                                               {.applicationSegment = 6000});
                   },
                   {45, 29, false, false}}),
    [](const testing::TestParamInfo<HeaderCase>& test) { return test.param.name; });

}  // namespace
