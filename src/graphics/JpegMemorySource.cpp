#include "graphics/JpegMemorySource.h"

#include <algorithm>

#include <jerror.h>

namespace graphics {
namespace {

const JOCTET kFakeEndOfImage[] = {0xFF, JPEG_EOI};

JpegMemorySource& sourceOf(j_decompress_ptr info) {
    return *reinterpret_cast<JpegMemorySource*>(info->src);
}

void initSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr info) {
    JpegMemorySource& source = sourceOf(info);
    const std::size_t remaining = source.file.size() - source.handedOut;
    if (remaining > 0) {
        const std::size_t piece = std::min(remaining, JpegMemorySource::kPieceSize);
        source.manager.next_input_byte = source.file.data() + source.handedOut;
        source.manager.bytes_in_buffer = piece;
        source.handedOut += piece;
        return TRUE;
    }
    if (source.file.empty()) {
        ERREXIT(info, JERR_INPUT_EMPTY);
    } else {
        WARNMS(info, JWRN_JPEG_EOF);
    }
    source.manager.next_input_byte = kFakeEndOfImage;
    source.manager.bytes_in_buffer = sizeof kFakeEndOfImage;
    return TRUE;
}

void skipInputData(j_decompress_ptr info, long count) {
    if (count <= 0) {
        return;
    }
    JpegMemorySource& source = sourceOf(info);
    jpeg_source_mgr& manager = source.manager;
    const auto wanted = static_cast<std::size_t>(count);
    if (wanted <= manager.bytes_in_buffer) {
        manager.next_input_byte += wanted;
        manager.bytes_in_buffer -= wanted;
        return;
    }
    // Beyond the current piece: step over the file directly instead of filling
    // piece by piece. A skip past the end stops there, and the next fill
    // reports the short data.
    const std::size_t beyond = wanted - manager.bytes_in_buffer;
    source.handedOut += std::min(beyond, source.file.size() - source.handedOut);
    manager.next_input_byte += manager.bytes_in_buffer;
    manager.bytes_in_buffer = 0;
}

void termSource(j_decompress_ptr) {}

}  // namespace

void JpegMemorySource::attach(j_decompress_ptr info, std::span<const std::uint8_t> bytes) {
    file = bytes;
    handedOut = 0;
    manager.next_input_byte = nullptr;
    manager.bytes_in_buffer = 0;
    manager.init_source = initSource;
    manager.fill_input_buffer = fillInputBuffer;
    manager.skip_input_data = skipInputData;
    manager.resync_to_restart = jpeg_resync_to_restart;
    manager.term_source = termSource;
    info->src = &manager;
}

}  // namespace graphics
