#include "graphics/JpegDecode.h"

#include "JpegErrors.h"
#include "JpegFixtures.h"

#include <jerror.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using fixtures::Bytes;
using fixtures::Colours;
using fixtures::Image;
using graphics::DecodedPicture;

// Compares the decoded pixels with the source inside each block, away from the
// block edges, where chroma upsampling blends neighbours. Only rows and columns
// below `rows` and `columns` are compared.
testing::AssertionResult closeToSource(const DecodedPicture& picture, const Image& source, int rows, int columns) {
    constexpr int kMargin = 3;
    constexpr int kTolerance = 12;
    const int components = source.components();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int bx = x % fixtures::kBlock;
            const int by = y % fixtures::kBlock;
            const bool nearLeftOrTop = (bx < kMargin && x >= fixtures::kBlock) || (by < kMargin && y >= fixtures::kBlock);
            const bool nearRightOrBottom = (bx >= fixtures::kBlock - kMargin && x + kMargin < source.width) ||
                                           (by >= fixtures::kBlock - kMargin && y + kMargin < source.height);
            if (nearLeftOrTop || nearRightOrBottom) {
                continue;
            }
            const auto pixel = static_cast<std::size_t>(y * source.width + x);
            for (int channel = 0; channel < 3; ++channel) {
                const int want = source.samples[pixel * static_cast<std::size_t>(components) +
                                                (components == 1 ? 0 : static_cast<std::size_t>(channel))];
                const int got = picture.rgb[pixel * 3 + static_cast<std::size_t>(channel)];
                if (std::abs(want - got) > kTolerance) {
                    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") channel " << channel
                                                       << ": " << got << ", want " << want;
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult fullSize(const DecodedPicture& picture, const Image& source) {
    if (picture.width != source.width || picture.height != source.height ||
        picture.rgb.size() != static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) * 3) {
        return testing::AssertionFailure() << picture.width << "x" << picture.height << " with " << picture.rgb.size()
                                           << " bytes, want " << source.width << "x" << source.height;
    }
    return testing::AssertionSuccess();
}

struct DecodeCase {
    const char* name;
    Image (*image)();
    fixtures::EncodeOptions options;
};

class DecodeCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCases, GivesTheSourcePixelsAtFullSize) {
    const Image source = GetParam().image();
    DecodedPicture picture;
    graphics::decodeJpeg(fixtures::encode(source, GetParam().options), picture);
    ASSERT_TRUE(fullSize(picture, source));
    EXPECT_TRUE(closeToSource(picture, source, source.height, source.width));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeCases,
    testing::Values(DecodeCase{"Baseline420", [] { return fixtures::blocks(45, 29, Colours::Rgb); }, {}},
                    DecodeCase{"Progressive", [] { return fixtures::blocks(45, 29, Colours::Rgb); },
                               {.progressive = true}},
                    DecodeCase{"GrayscaleAsRgb", [] { return fixtures::blocks(37, 18, Colours::Gray); }, {}},
                    DecodeCase{"LongApplicationSegment", [] { return fixtures::blocks(45, 29, Colours::Rgb); },
                               {.applicationSegment = 6000}},
                    // The largest topic picture: scan data over several pieces of input.
                    DecodeCase{"SeveralPiecesOfScanData", [] { return fixtures::blocks(472, 300, Colours::Rgb); },
                               {}}),
    [](const testing::TestParamInfo<DecodeCase>& test) { return test.param.name; });

TEST(JpegDecode, FileCutInItsScanDataDecodesAtFullSize) {
    const Image source = fixtures::blocks(45, 29, Colours::Rgb);
    const Bytes file = fixtures::encode(source);
    const std::size_t start = fixtures::scanData(file);
    const std::size_t cut = start + (file.size() - start) / 2;

    DecodedPicture picture;
    graphics::decodeJpeg(std::span(file).first(cut), picture);
    ASSERT_TRUE(fullSize(picture, source));
    // The first coding unit comes first in the scan data.
    EXPECT_TRUE(closeToSource(picture, source, fixtures::kBlock, fixtures::kBlock));
}

TEST(JpegDecode, FailureAfterTheRowsKeepsThem) {
    const Image source = fixtures::blocks(45, 29, Colours::Rgb);
    Bytes file = fixtures::encode(source);
    // A second start-of-image in place of the end-of-image: the library finds
    // it only when finishing, after every row is out.
    file.resize(file.size() - 2);
    file.insert(file.end(), {0xFF, 0xD8, 0xFF, 0xD9});

    DecodedPicture picture;
    EXPECT_EQ(fixtures::jpegErrorOf([&] { graphics::decodeJpeg(file, picture); }),
              fixtures::jpegError(JERR_SOI_DUPLICATE));
    ASSERT_TRUE(fullSize(picture, source));
    EXPECT_TRUE(closeToSource(picture, source, source.height, source.width));
}

TEST(JpegDecode, StartsFromAnEmptyPicture) {
    DecodedPicture picture{2, 2, Bytes(12, 0xAB)};
    EXPECT_TRUE(fixtures::jpegErrorOf([&] { graphics::decodeJpeg(Bytes{}, picture); }).has_value());
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.rgb.empty());
}

}  // namespace
