#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stream/ByteReader.h"

namespace stream {

// "Picture.Data": | n:uint8 | graphic class name, n bytes | what the graphic writes |
// For a JPEG graphic the rest is | m:int32 | m bytes of the JPEG file |.
std::vector<std::uint8_t> writeJpegPictureData(std::span<const std::uint8_t> jpegFile);

// Reads the graphic class name at the start of a picture payload; the reader
// is left at the graphic's own data.
std::string readGraphicClassName(ByteReader& payload);

// The JPEG graphic's own data: its byte count and that many bytes.
Bytes readJpegBytes(ByteReader& payload);

inline constexpr const char* kJpegGraphicClass = "TJPEGImage";

}  // namespace stream
