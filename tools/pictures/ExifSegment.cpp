#include "ExifSegment.h"

#include <stdexcept>

namespace pictures {
namespace {

// TIFF directory entry: | tag:u16 | type:u16 | count:u32 | value or offset:u32 |
constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kUndefined = 7;
constexpr std::uint16_t kTagArtist = 0x013B;
constexpr std::uint16_t kTagExifPointer = 0x8769;
constexpr std::uint16_t kTagDateTimeOriginal = 0x9003;
constexpr std::uint16_t kTagPadding = 0xEA1C;

struct Writer {
    std::vector<std::uint8_t>& out;
    std::size_t base;  // where the TIFF header starts: offsets count from here
    void u16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        u32(value);
    }
    std::uint32_t here() const { return static_cast<std::uint32_t>(out.size() - base); }
};

std::size_t even(std::size_t n) { return n + (n & 1); }

}  // namespace

std::vector<std::uint8_t> makeExifPayload(const std::string& artist, const std::string& dateTime,
                                          std::size_t segmentLength) {
    for (const char c : artist + dateTime)
        if (static_cast<unsigned char>(c) > 0x7E || static_cast<unsigned char>(c) < 0x20)
            throw std::invalid_argument("Exif texts must be printable ASCII");
    if (dateTime.size() != 19) throw std::invalid_argument("date and time must be YYYY:MM:DD HH:MM:SS");

    const std::size_t payloadSize = segmentLength - 2;
    std::vector<std::uint8_t> out{'E', 'x', 'i', 'f', 0, 0};
    Writer w{out, out.size()};

    // Layout after the 8-byte TIFF header: IFD0 (2 entries), its Artist text,
    // the Exif IFD (2 entries), the date text, then the padding bytes.
    const std::uint32_t ifd0 = 8;
    const std::uint32_t artistAt = ifd0 + 2 + 2 * 12 + 4;
    const std::uint32_t artistCount = static_cast<std::uint32_t>(artist.size() + 1);
    const auto exifIfd = static_cast<std::uint32_t>(artistAt + even(artistCount));
    const std::uint32_t dateAt = exifIfd + 2 + 2 * 12 + 4;
    const std::uint32_t paddingAt = dateAt + 20;
    const std::size_t used = w.base + paddingAt;
    if (payloadSize < used + 2) throw std::invalid_argument("Exif segment too short for its tags");
    const auto paddingCount = static_cast<std::uint32_t>(payloadSize - used);

    w.u16(0x4949);  // "II": little-endian
    w.u16(42);
    w.u32(ifd0);
    w.u16(2);
    w.entry(kTagArtist, kAscii, artistCount, artistAt);
    w.entry(kTagExifPointer, kLong, 1, exifIfd);
    w.u32(0);  // no further directory (no thumbnail)
    out.insert(out.end(), artist.begin(), artist.end());
    out.push_back(0);
    if (artistCount & 1) out.push_back(0);
    w.u16(2);
    w.entry(kTagDateTimeOriginal, kAscii, 20, dateAt);
    w.entry(kTagPadding, kUndefined, paddingCount, paddingAt);
    w.u32(0);
    out.insert(out.end(), dateTime.begin(), dateTime.end());
    out.push_back(0);
    // The padding tag's data conventionally opens with its own tag number.
    out.push_back(0x1C);
    out.push_back(0xEA);
    out.resize(payloadSize, 0);
    return out;
}

}  // namespace pictures
