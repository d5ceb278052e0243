#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "MarkerWalk.h"

namespace pictures::testing {
namespace {

TEST(MarkerWalk, ReadsWhatABaselineFileDeclares) {
    const JpegLayout layout = walkMarkers(goodPageFile());
    EXPECT_EQ(layout.frameMarker, 0xC0);
    EXPECT_EQ(layout.width, 32);
    EXPECT_EQ(layout.height, 24);
    ASSERT_EQ(layout.components.size(), 3u);
    EXPECT_EQ(layout.components[0].h, 2);
    EXPECT_EQ(layout.components[2].quantTable, 1);
    EXPECT_EQ(layout.quantTables.size(), 2u);
    EXPECT_EQ(layout.huffmanTables.size(), 4u);
    ASSERT_EQ(layout.scans.size(), 1u);
    EXPECT_EQ(layout.scans[0].huffmanDefinitionsBefore, 4);
    ASSERT_EQ(layout.apps.size(), 1u);
    EXPECT_EQ(layout.apps[0].n, 0);
    EXPECT_EQ(layout.bytesAfterEnd, 0u);
}

TEST(MarkerWalk, ReadsEveryScanOfAProgressiveFile) {
    const JpegLayout layout = walkMarkers(goodLogoFile());
    EXPECT_EQ(layout.frameMarker, 0xC2);
    EXPECT_EQ(layout.scans.size(), 10u);
    ASSERT_EQ(layout.apps.size(), 2u);
    EXPECT_EQ(layout.apps[1].n, 1);
    EXPECT_EQ(layout.apps[1].lengthField, 4318u);
}

TEST(MarkerWalk, CountsBytesAfterTheEnd) {
    Bytes file = goodPageFile();
    file.insert(file.end(), {0, 0, 0});
    EXPECT_EQ(walkMarkers(file).bytesAfterEnd, 3u);
}

struct Damage {
    const char* name;
    std::function<Bytes(Bytes)> apply;
    std::string message;
};

class MarkerWalkDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(MarkerWalkDamage, RaisesItsMessage) {
    const Bytes file = GetParam().apply(goodPageFile());
    try {
        walkMarkers(file);
        FAIL() << "no error";
    } catch (const MarkerError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerWalkDamage,
    ::testing::Values(
        Damage{"NoSoi", [](Bytes f) { f[1] = 0xD9; return f; }, "file does not start with SOI"},
        Damage{"Empty", [](Bytes) { return Bytes{}; }, "file does not start with SOI"},
        Damage{"NoEoi", [](Bytes f) { f.resize(f.size() - 2); return f; }, "file ends inside entropy-coded data"},
        Damage{"OnlySoi", [](Bytes f) { f.resize(2); return f; }, "file ends without EOI"},
        Damage{"SegmentPastEnd", [](Bytes f) { f.resize(10); return f; }, "file ends inside a segment"},
        Damage{"JunkBetweenSegments", [](Bytes f) { return insertAfterJfif(f, {0x00}); },
               "bytes between segments at offset 20"},
        Damage{"LengthTooSmall", [](Bytes f) { f[findSegment(f, 0xDB) + 3] = 1; f[findSegment(f, 0xDB) + 2] = 0; return f; },
               "segment DB has length 1"},
        Damage{"StraySoi", [](Bytes f) { return insertAfterJfif(f, {0xFF, 0xD8}); }, "stray marker D8 at offset 20"},
        Damage{"FrameCut", [](Bytes f) { f[findSegment(f, 0xC0) + 3] = 8; return f; },
               "frame header length does not match its components"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MarkerWalk, CutAtEveryLengthFailsCleanly) {
    const Bytes file = goodPageFile();
    for (std::size_t length = 0; length < file.size(); ++length) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(walkMarkers(cut), MarkerError) << "cut at " << length;
    }
}

}  // namespace
}  // namespace pictures::testing
