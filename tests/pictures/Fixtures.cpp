#include "Fixtures.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "ExifSegment.h"
#include "LogoFormat.h"

namespace pictures::testing {

RgbImage speckledImage(int width, int height, std::uint32_t seed) {
    RgbImage image{width, height, {}};
    image.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int speck = static_cast<int>((seed >> 16) % 64) - 32;
            image.rgb.push_back(static_cast<std::uint8_t>(std::clamp(x * 4 + speck, 0, 255)));
            image.rgb.push_back(static_cast<std::uint8_t>(std::clamp(y * 5 + speck, 0, 255)));
            image.rgb.push_back(static_cast<std::uint8_t>(std::clamp(128 + speck * 2, 0, 255)));
        }
    return image;
}

Bytes goodPageFile() {
    return encodeJpeg(speckledImage(32, 24), QuantTables::atQuality(75), EncodeOptions{});
}

EncodeOptions logoOptions() {
    EncodeOptions options;
    options.coding = Coding::Progressive;
    options.dotsPerInch = kLogoDotsPerInch;
    options.app1 = makeExifPayload(kLogoArtist, kLogoDateTime, kLogoExifSegmentLength);
    return options;
}

Bytes goodLogoFile() {
    return encodeJpeg(speckledImage(kLogoSide, kLogoSide), QuantTables::atQuality(90), logoOptions());
}

std::size_t findSegment(const Bytes& file, std::uint8_t marker, int index) {
    // Segments before the first scan are enough for every fixture here.
    std::size_t at = 2;
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        if (file[at + 1] == marker && index-- == 0) return at;
        if (file[at + 1] == 0xDA) break;
        at += 2 + static_cast<std::size_t>(file[at + 2] << 8 | file[at + 3]);
    }
    ADD_FAILURE() << "no segment " << int{marker};
    return 0;
}

Bytes segment(std::uint8_t marker, const Bytes& payload) {
    const std::size_t length = payload.size() + 2;
    Bytes out{0xFF, marker, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes insertAfterJfif(Bytes file, const Bytes& inserted) {
    const std::size_t at = 2 + 2 + static_cast<std::size_t>(file[4] << 8 | file[5]);
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    return file;
}

Bytes removeSegment(Bytes file, std::size_t at) {
    const std::size_t length = 2 + static_cast<std::size_t>(file[at + 2] << 8 | file[at + 3]);
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + length));
    return file;
}

}  // namespace pictures::testing
