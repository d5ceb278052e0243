#include <algorithm>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExifReader.h"
#include "ExifSegment.h"
#include "Fixtures.h"
#include "LogoFormat.h"
#include "PictureRules.h"

namespace pictures::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

struct Fault {
    const char* name;
    std::function<Bytes()> make;
    std::string message;
};

// Position of a byte pattern; the fixtures put each one exactly once.
std::size_t find(const Bytes& file, const Bytes& pattern) {
    const auto at = std::search(file.begin(), file.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, file.end());
    return static_cast<std::size_t>(at - file.begin());
}

// A good page file with one change made to it.
Bytes page(std::function<void(Bytes&)> change) {
    Bytes file = goodPageFile();
    change(file);
    return file;
}

// Offsets into the fixtures' first segments: SOI (0), JFIF APP0 (2, payload
// at 6: "JFIF\0" major minor units Xd Yd Xt Yt).
constexpr std::size_t kJfif = 6;

TEST(PageStructure, GoodFileHasNoFault) { EXPECT_THAT(checkPageStructure(walkMarkers(goodPageFile())), IsEmpty()); }

TEST(LogoStructure, GoodFileHasNoFault) { EXPECT_THAT(checkLogoStructure(walkMarkers(goodLogoFile())), IsEmpty()); }

class PageFault : public ::testing::TestWithParam<Fault> {};

TEST_P(PageFault, IsReported) {
    EXPECT_THAT(checkPageStructure(walkMarkers(GetParam().make())), Contains(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageFault,
    ::testing::Values(
        Fault{"ExtendedFrame", [] { return page([](Bytes& f) { f[findSegment(f, 0xC0) + 1] = 0xC1; }); },
              "frame is SOF1, expected SOF0 (baseline)"},
        Fault{"Progressive",
              [] { return encodeJpeg(speckledImage(32, 24), QuantTables::atQuality(75), {Coding::Progressive, true, 96, {}}); },
              "frame is SOF2, expected SOF0 (baseline)"},
        Fault{"TwelveBit", [] { return page([](Bytes& f) { f[findSegment(f, 0xC0) + 4] = 12; }); },
              "sample precision is 12 bits, expected 8"},
        Fault{"ComponentIds", [] { return page([](Bytes& f) { f[findSegment(f, 0xC0) + 10] = 0; }); },
              "expected 3 components with identifiers 1, 2, 3"},
        Fault{"Sampling444", [] { return page([](Bytes& f) { f[findSegment(f, 0xC0) + 11] = 0x11; }); },
              "component 1 is sampled 1x1, expected 2x2"},
        Fault{"ChromaTable", [] { return page([](Bytes& f) { f[findSegment(f, 0xC0) + 15] = 0; }); },
              "component 2 uses quantisation table 0, expected 1"},
        Fault{"TableNumberTwo", [] { return page([](Bytes& f) { f[findSegment(f, 0xDB, 1) + 4] = 0x02; }); },
              "expected two 8-bit quantisation tables 0 and 1, found 2 definitions"},
        Fault{"ThreeHuffmanTables", [] { return removeSegment(goodPageFile(), findSegment(goodPageFile(), 0xC4, 3)); },
              "expected 4 Huffman tables (2 DC, 2 AC) before the scan, found 3 (2 DC) with 3 before it"},
        Fault{"Comment", [] { return insertAfterJfif(goodPageFile(), segment(0xFE, {'h', 'i'})); },
              "comment segment present"},
        Fault{"RestartInterval", [] { return insertAfterJfif(goodPageFile(), segment(0xDD, {0, 4})); },
              "restart interval defined"},
        Fault{"Adobe", [] { return insertAfterJfif(goodPageFile(), segment(0xEE, {'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 1})); },
              "Adobe segment present"},
        Fault{"OtherApp", [] { return insertAfterJfif(goodPageFile(), segment(0xE2, {'I', 'C', 'C'})); },
              "unexpected APP2 segment"},
        Fault{"Exif", [] { return insertAfterJfif(goodPageFile(), segment(0xE1, makeExifPayload("a", "2000:01:01 00:00:00", 200))); },
              "unexpected APP1 segment"},
        Fault{"NoJfif", [] { return removeSegment(goodPageFile(), 2); }, "no JFIF segment first"},
        Fault{"JfifVersion", [] { return page([](Bytes& f) { f[kJfif + 6] = 2; }); }, "JFIF version 1.02, expected 1.01"},
        Fault{"Density", [] { return page([](Bytes& f) { f[kJfif + 9] = 150; f[kJfif + 11] = 150; }); },
              "JFIF density 150x150 in unit 1, expected 96 or 72 dots per inch"},
        Fault{"AspectOnly", [] { return page([](Bytes& f) { f[kJfif + 7] = 0; }); },
              "JFIF density 96x96 in unit 0, expected 96 or 72 dots per inch"},
        Fault{"Thumbnail", [] { return page([](Bytes& f) { f[kJfif + 12] = 1; }); }, "JFIF segment holds a thumbnail"},
        Fault{"TrailingBytes", [] { return page([](Bytes& f) { f.insert(f.end(), {1, 2, 3}); }); },
              "3 bytes after the end-of-image marker"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PageStructure, AcceptsSeventyTwoDotsPerInch) {
    EXPECT_THAT(checkPageStructure(walkMarkers(
                    encodeJpeg(speckledImage(32, 24), QuantTables::atQuality(75), {Coding::Baseline, true, 72, {}}))),
                IsEmpty());
}

Bytes logoWith(std::function<void(EncodeOptions&)> change) {
    EncodeOptions options = logoOptions();
    change(options);
    return encodeJpeg(speckledImage(kLogoSide, kLogoSide), QuantTables::atQuality(90), options);
}

Bytes logoPatched(const Bytes& from, const Bytes& to) {
    Bytes file = goodLogoFile();
    std::copy(to.begin(), to.end(), file.begin() + static_cast<std::ptrdiff_t>(find(file, from)));
    return file;
}

class LogoFault : public ::testing::TestWithParam<Fault> {};

TEST_P(LogoFault, IsReported) {
    EXPECT_THAT(checkLogoStructure(walkMarkers(GetParam().make())), Contains(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoFault,
    ::testing::Values(
        Fault{"Baseline", [] { return logoWith([](EncodeOptions& o) { o.coding = Coding::Baseline; }); },
              "frame is SOF0, expected SOF2 (progressive)"},
        Fault{"OneScan", [] { return logoWith([](EncodeOptions& o) { o.coding = Coding::Baseline; }); },
              "expected 10 scans, found 1"},
        Fault{"NoRefinement", [] { return logoWith([](EncodeOptions& o) { o.coding = Coding::Baseline; }); },
              "no refinement scan (no successive approximation)"},
        Fault{"TablesOnlyUpFront", [] { return logoWith([](EncodeOptions& o) { o.coding = Coding::Baseline; }); },
              "no Huffman table is defined between the scans"},
        Fault{"Density", [] { return logoWith([](EncodeOptions& o) { o.dotsPerInch = 96; }); },
              "JFIF density 96x96 in unit 1, expected 300 dots per inch"},
        Fault{"NoExif", [] { return logoWith([](EncodeOptions& o) { o.app1.clear(); }); }, "no Exif segment"},
        Fault{"ExifLength",
              [] { return logoWith([](EncodeOptions& o) { o.app1 = makeExifPayload(kLogoArtist, kLogoDateTime, 4000); }); },
              "Exif segment length is 4000, expected 4318"},
        Fault{"NotExif", [] { return logoPatched({'E', 'x', 'i', 'f', 0, 0, 'I', 'I'}, {'E', 'x', 'i', 'f', 0, 0, 'X', 'X'}); },
              "Exif segment is not a readable Exif structure"},
        Fault{"NoArtist", [] { return logoPatched({0x3B, 0x01, 0x02, 0x00}, {0x3C, 0x01}); }, "Exif segment has no Artist tag"},
        Fault{"NoCaptureTime", [] { return logoPatched({0x03, 0x90, 0x02, 0x00}, {0x04, 0x90}); },
              "Exif segment has no DateTimeOriginal tag"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ExifPayload, FillsTheSegmentAndDeclaresItsTags) {
    const Bytes payload = makeExifPayload(kLogoArtist, kLogoDateTime, kLogoExifSegmentLength);
    EXPECT_EQ(payload.size() + 2, kLogoExifSegmentLength);
    const auto tags = readExifTags(payload);
    ASSERT_TRUE(tags.has_value());
    EXPECT_EQ(*tags, (std::vector<std::uint16_t>{0x013B, 0x8769, 0x9003, 0xEA1C}));
}

TEST(ExifPayload, RejectsTextsTheTagsCannotHold) {
    EXPECT_THROW(makeExifPayload("Брисамол", kLogoDateTime, kLogoExifSegmentLength), std::invalid_argument);
    EXPECT_THROW(makeExifPayload(kLogoArtist, "2024-09-02", kLogoExifSegmentLength), std::invalid_argument);
    EXPECT_THROW(makeExifPayload(kLogoArtist, kLogoDateTime, 40), std::invalid_argument);
}

TEST(ExifReader, RejectsADirectoryOutsideThePayload) {
    Bytes payload = makeExifPayload(kLogoArtist, kLogoDateTime, 200);
    payload[10] = 0xF0;  // first directory offset far past the end
    EXPECT_FALSE(readExifTags(payload).has_value());
}

}  // namespace
}  // namespace pictures::testing
