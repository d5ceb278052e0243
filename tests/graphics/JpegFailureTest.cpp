#include "graphics/JpegDecode.h"
#include "graphics/JpegHeader.h"

#include "JpegErrors.h"
#include "JpegFixtures.h"

#include <jerror.h>

#include <gtest/gtest.h>

namespace {

using fixtures::Bytes;
using fixtures::Colours;
using fixtures::jpegErrorOf;
using graphics::DecodedPicture;

constexpr int kReads = 0;

Bytes baseline() {
    return fixtures::encode(fixtures::blocks(45, 29, Colours::Rgb));
}

struct FailureCase {
    const char* name;
    Bytes (*file)();
    int headerError;  // a libjpeg message code, or kReads
    int decodeError;
};

std::optional<std::string> expected(int code) {
    if (code == kReads) {
        return std::nullopt;
    }
    return fixtures::jpegError(code);
}

class FailureCases : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureCases, HeaderAndDecodeReportTheLibrarysCode) {
    const Bytes file = GetParam().file();
    EXPECT_EQ(jpegErrorOf([&] { graphics::readJpegHeader(file); }), expected(GetParam().headerError));
    DecodedPicture picture;
    EXPECT_EQ(jpegErrorOf([&] { graphics::decodeJpeg(file, picture); }), expected(GetParam().decodeError));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailureCases,
    testing::Values(
        FailureCase{"NotAJpegFile", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}; }, JERR_NO_SOI,
                    JERR_NO_SOI},
        FailureCase{"Empty", [] { return Bytes{}; }, JERR_INPUT_EMPTY, JERR_INPUT_EMPTY},
        FailureCase{"StartOfImageOnly", [] { return Bytes{0xFF, 0xD8}; }, JERR_NO_IMAGE, JERR_NO_IMAGE},
        // A datastream without a frame is no picture, even when well formed.
        FailureCase{"NoImage", [] { return Bytes{0xFF, 0xD8, 0xFF, 0xD9}; }, JERR_NO_IMAGE, JERR_NO_IMAGE},
        FailureCase{"CutBeforeTheFirstScan",
                    [] {
                        Bytes file = baseline();
                        file.resize(fixtures::firstScanMarker(file));
                        return file;
                    },
                    JERR_SOF_NO_SOS, JERR_SOF_NO_SOS},
        // Four bytes a pixel would overrun rows sized for three.
        FailureCase{"Cmyk", [] { return fixtures::encode(fixtures::blocks(16, 16, Colours::Cmyk)); }, kReads,
                    JERR_CONVERSION_NOTIMPL}),
    [](const testing::TestParamInfo<FailureCase>& test) { return test.param.name; });

struct CutCase {
    const char* name;
    Bytes (*file)();
    // A single-scan file has nothing after its scan data but the end-of-image,
    // so any cut in it is only a warning.
    bool decodesPastTheScanHeader;
};

class CutCases : public testing::TestWithParam<CutCase> {};

TEST_P(CutCases, EveryLengthFailsCleanlyOrDecodesAtFullSize) {
    const Bytes file = GetParam().file();
    const graphics::JpegHeader whole = graphics::readJpegHeader(file);
    const std::size_t scanData = fixtures::scanData(file);

    for (std::size_t length = 0; length <= file.size(); ++length) {
        const auto cut = std::span(file).first(length);

        graphics::JpegHeader header;
        const auto headerError = jpegErrorOf([&] { header = graphics::readJpegHeader(cut); });
        if (!headerError) {
            EXPECT_EQ(header, whole) << "cut at " << length;
        }
        EXPECT_EQ(headerError.has_value() && length >= scanData, false) << "cut at " << length;

        DecodedPicture picture;
        const auto decodeError = jpegErrorOf([&] { graphics::decodeJpeg(cut, picture); });
        if (!decodeError) {
            EXPECT_EQ(picture.width, whole.width) << "cut at " << length;
            EXPECT_EQ(picture.height, whole.height) << "cut at " << length;
            EXPECT_EQ(picture.rgb.size(), static_cast<std::size_t>(whole.width * whole.height * 3))
                << "cut at " << length;
        }
        if (GetParam().decodesPastTheScanHeader && length >= scanData) {
            EXPECT_EQ(decodeError, std::nullopt) << "cut at " << length;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CutCases,
    testing::Values(CutCase{"Baseline420", [] { return fixtures::encode(fixtures::blocks(20, 18, Colours::Rgb)); },
                            true},
                    CutCase{"Progressive",
                            [] {
                                return fixtures::encode(fixtures::blocks(20, 18, Colours::Rgb),
                                                        {.progressive = true});
                            },
                            false},
                    CutCase{"Grayscale", [] { return fixtures::encode(fixtures::blocks(20, 18, Colours::Gray)); },
                            true},
                    // Cuts inside the segment make the library skip past the end.
                    CutCase{"LongApplicationSegment",
                            [] {
                                return fixtures::encode(fixtures::blocks(20, 18, Colours::Rgb),
                                                        {.applicationSegment = 5000});
                            },
                            true}),
    [](const testing::TestParamInfo<CutCase>& test) { return test.param.name; });

}  // namespace
