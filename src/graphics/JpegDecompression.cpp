#include "graphics/JpegDecompression.h"

#include "base/Exception.h"

#include <string>
#include <string_view>

namespace graphics {
namespace {

std::string jpegErrorMessage(int code) {
    std::string message = vcl::messages::kJpegError;
    const auto at = message.find("%d");
    if (at != std::string::npos) {
        message.replace(at, 2, std::to_string(code));
    }
    return message;
}

}  // namespace

JpegDecompression::JpegDecompression(std::span<const std::uint8_t> file) : file_(file) {
    info_.err = jpeg_std_error(&errors_.manager);
    errors_.manager.error_exit = errorExit;
    errors_.manager.emit_message = emitMessage;
    errors_.manager.output_message = outputMessage;
}

JpegDecompression::~JpegDecompression() {
    destroy();
}

void JpegDecompression::readHeader() {
    // jpeg_CreateDecompress clears the memory manager before anything in it can
    // fail, so from here on destroying is safe even if creation does not finish.
    created_ = true;
    jpeg_create_decompress(&info_);
    source_.attach(&info_, file_);
    jpeg_read_header(&info_, TRUE);
}

void JpegDecompression::fail() {
    const int code = errors_.manager.msg_code;
    destroy();
    throw vcl::EJPEG(jpegErrorMessage(code));
}

void JpegDecompression::destroy() noexcept {
    if (created_) {
        created_ = false;
        jpeg_destroy_decompress(&info_);
    }
}

void JpegDecompression::errorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->exit, 1);
}

void JpegDecompression::emitMessage(j_common_ptr, int) {}

void JpegDecompression::outputMessage(j_common_ptr) {}

}  // namespace graphics
