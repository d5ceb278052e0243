#include "JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace pictures {
namespace {

// The library's error exit must not return and must not be unwound through
// by a C++ exception, so it jumps back into encodeJpeg with the message kept
// in plain storage; the exception is raised only once libjpeg's frames are gone.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onFatal(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr, int) {}

}  // namespace

QuantTables QuantTables::atQuality(int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    cinfo.in_color_space = JCS_RGB;
    cinfo.input_components = 3;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    QuantTables tables;
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 64; ++k)
            tables.entries[t][k] = cinfo.quant_tbl_ptrs[t]->quantval[k];
    jpeg_destroy_compress(&cinfo);
    return tables;
}

std::vector<std::uint8_t> encodeJpeg(const RgbImage& image, const QuantTables& tables,
                                     const EncodeOptions& options) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        throw EncodeError("picture has no pixels or the wrong number of them");
    if (options.app1.size() > 65533)
        throw EncodeError("APP1 payload does not fit a segment");

    // Everything the error exit can leave stays plain: these are set up
    // before the guarded region and released after it.
    std::array<std::array<unsigned int, 64>, 2> basic{};
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 64; ++k) basic[t][k] = tables.entries[t][k];
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = onFatal;
    err.base.emit_message = onMessage;
    bool failed = false;

    if (setjmp(err.jump) == 0) {
        jpeg_create_compress(&cinfo);
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = static_cast<JDIMENSION>(image.width);
        cinfo.image_height = static_cast<JDIMENSION>(image.height);
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        // Scale 100 keeps the entries as given; force_baseline clamps to 255.
        jpeg_add_quant_table(&cinfo, 0, basic[0].data(), 100, TRUE);
        jpeg_add_quant_table(&cinfo, 1, basic[1].data(), 100, TRUE);
        cinfo.write_JFIF_header = TRUE;
        cinfo.JFIF_major_version = 1;
        cinfo.JFIF_minor_version = 1;
        cinfo.density_unit = 1;  // dots per inch
        cinfo.X_density = static_cast<UINT16>(options.dotsPerInch);
        cinfo.Y_density = static_cast<UINT16>(options.dotsPerInch);
        cinfo.write_Adobe_marker = FALSE;
        cinfo.restart_interval = 0;
        cinfo.optimize_coding = options.optimizeHuffman ? TRUE : FALSE;
        if (options.coding == Coding::Progressive) jpeg_simple_progression(&cinfo);
        jpeg_start_compress(&cinfo, TRUE);
        if (!options.app1.empty())
            jpeg_write_marker(&cinfo, JPEG_APP0 + 1, options.app1.data(),
                              static_cast<unsigned int>(options.app1.size()));
        const auto stride = static_cast<std::size_t>(image.width) * 3;
        while (cinfo.next_scanline < cinfo.image_height) {
            auto* row = const_cast<JSAMPLE*>(image.rgb.data() + cinfo.next_scanline * stride);
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
    } else {
        failed = true;
    }
    jpeg_destroy_compress(&cinfo);

    std::vector<std::uint8_t> bytes;
    if (!failed && buffer != nullptr) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (failed) throw EncodeError(std::string("libjpeg: ") + err.message);
    return bytes;
}

}  // namespace pictures
