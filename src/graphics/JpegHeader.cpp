#include "graphics/JpegHeader.h"

#include "graphics/JpegDecompression.h"

namespace graphics {

JpegHeader readJpegHeader(std::span<const std::uint8_t> file) {
    JpegDecompression jpeg(file);
    j_decompress_ptr info = jpeg.info();
    JpegHeader header;
    const bool read = jpeg.guarded([&] {
        jpeg.readHeader();
        header.width = static_cast<int>(info->image_width);
        header.height = static_cast<int>(info->image_height);
        header.grayscale = info->jpeg_color_space == JCS_GRAYSCALE;
        header.multipleScans = jpeg_has_multiple_scans(info) != FALSE;
    });
    if (!read) {
        jpeg.fail();
    }
    jpeg.destroy();
    return header;
}

}  // namespace graphics
