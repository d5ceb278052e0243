#include "DecodeCheck.h"

#include <csetjmp>
#include <vector>

#include <stdio.h>  // jpeglib.h wants FILE declared first
#include <jpeglib.h>

namespace pictures {
namespace {

// The library's fatal exit jumps back here; warnings are counted, the first
// one kept. Only plain data lives inside the guarded region.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    int warnings;
    char firstWarning[JMSG_LENGTH_MAX];
    char error[JMSG_LENGTH_MAX];
};

void onFatal(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->error);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (manager->warnings++ == 0) (*cinfo->err->format_message)(cinfo, manager->firstWarning);
}

}  // namespace

DecodeOutcome decodeWithLibjpeg(std::span<const std::uint8_t> file) {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = onFatal;
    err.base.emit_message = onMessage;
    bool failed = false;
    JSAMPARRAY buffer = nullptr;

    if (setjmp(err.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&cinfo, TRUE);
        cinfo.dct_method = JDCT_FLOAT;
        cinfo.do_block_smoothing = TRUE;
        jpeg_start_decompress(&cinfo);
        // From the library's pool, so a fatal exit leaks nothing.
        buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                            cinfo.output_width * static_cast<JDIMENSION>(cinfo.output_components), 1);
        while (cinfo.output_scanline < cinfo.output_height) jpeg_read_scanlines(&cinfo, buffer, 1);
        jpeg_finish_decompress(&cinfo);
    } else {
        failed = true;
    }
    DecodeOutcome outcome;
    outcome.width = static_cast<int>(cinfo.image_width);
    outcome.height = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    outcome.decoded = !failed;
    if (failed) outcome.error = err.error;
    outcome.warnings = err.warnings;
    outcome.firstWarning = err.firstWarning;
    return outcome;
}

}  // namespace pictures
