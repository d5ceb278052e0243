#pragma once

// libjpeg's data source over a JPEG file held in memory. Internal to the
// graphics library.

#include <cstddef>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <span>
#include <type_traits>

#include <jpeglib.h>

namespace graphics {

// Hands the file to the library from its first byte in pieces of kPieceSize
// bytes. Contract with the library:
//   - no bytes at all is fatal, JERR_INPUT_EMPTY, raised here: answering with
//     a fake end-of-image would make the marker reader report JERR_NO_SOI;
//   - running out later is only a warning (JWRN_JPEG_EOF), after which every
//     request is answered with a fake end-of-image marker FF D9, so a file cut
//     short decodes as far as it goes;
//   - skips move through the file itself and stop at its end, never past it;
//   - it never suspends.
struct JpegMemorySource {
    static constexpr std::size_t kPieceSize = 4096;

    // First member: the library's callbacks only get a pointer to it.
    jpeg_source_mgr manager{};
    std::span<const std::uint8_t> file;
    // Bytes of `file` handed to the library so far, the current piece included.
    std::size_t handedOut = 0;

    // Makes this the source of `info`, positioned on the first byte of `bytes`.
    void attach(j_decompress_ptr info, std::span<const std::uint8_t> bytes);
};

static_assert(std::is_standard_layout_v<JpegMemorySource>,
              "the callbacks convert the manager's address back to the source");

}  // namespace graphics
