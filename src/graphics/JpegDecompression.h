#pragma once

// One libjpeg decompression object for one operation, with the error exit that
// carries the library's fatal errors to vcl::EJPEG. Internal to the graphics
// library.

#include "graphics/JpegMemorySource.h"

#include <csetjmp>
#include <cstdint>
#include <span>
#include <type_traits>

#include <jpeglib.h>

namespace graphics {

// The library's fatal-error exit must not return, and a C++ exception must not
// unwind through the library's C frames. So the exit longjmps back to the
// frame of guarded(); only there, after the object is destroyed, is the C++
// exception thrown. Warnings and trace messages are dropped.
//
// Usage: every library call runs inside guarded(); memory is allocated only
// between guarded steps. On a false return, call fail().
class JpegDecompression {
public:
    explicit JpegDecompression(std::span<const std::uint8_t> file);
    ~JpegDecompression();

    JpegDecompression(const JpegDecompression&) = delete;
    JpegDecompression& operator=(const JpegDecompression&) = delete;

    j_decompress_ptr info() noexcept { return &info_; }

    // Runs `step`, returning false if the library raised a fatal error in it.
    // The step's own frames are then left by longjmp: the step may hold only
    // plain data and must not allocate.
    template <class Step>
    bool guarded(Step&& step) {
        static_assert(std::is_trivially_destructible_v<std::remove_reference_t<Step>>,
                      "a longjmp out of the step would skip its destructor");
        if (setjmp(errors_.exit) != 0) {
            return false;
        }
        step();
        return true;
    }

    // Inside guarded(): creates the library object, points it at the file's
    // first byte and reads the markers up to the first scan, which must exist.
    void readHeader();

    // After guarded() returned false: destroys the library object, then throws
    // vcl::EJPEG with the library's message code.
    [[noreturn]] void fail();

    // Ends the operation; also done by the destructor, once.
    void destroy() noexcept;

private:
    struct ErrorManager {
        jpeg_error_mgr manager;  // first member: the library only sees this
        std::jmp_buf exit;
    };
    static_assert(std::is_standard_layout_v<ErrorManager>);

    [[noreturn]] static void errorExit(j_common_ptr info);
    static void emitMessage(j_common_ptr info, int level);
    static void outputMessage(j_common_ptr info);

    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
    JpegMemorySource source_{};
    std::span<const std::uint8_t> file_;
    bool created_ = false;
};

}  // namespace graphics
