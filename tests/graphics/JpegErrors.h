#pragma once

// Catching the decoder's error in tests: only vcl::EJPEG counts as the
// expected failure; anything else escapes and fails the test.

#include "base/Exception.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fixtures {

// The message the decoder raises for a libjpeg message code.
inline std::string jpegError(int code) {
    return "JPEG error #" + std::to_string(code);
}

// The message of the vcl::EJPEG that `run` throws, or nothing if it succeeds.
template <class Run>
std::optional<std::string> jpegErrorOf(Run&& run) {
    try {
        run();
    } catch (const vcl::EJPEG& error) {
        EXPECT_STREQ(error.className(), "EJPEG");
        return error.message();
    }
    return std::nullopt;
}

}  // namespace fixtures
