#include "stream/PictureData.h"

#include "stream/ValueWriter.h"

namespace stream {

std::vector<std::uint8_t> writeJpegPictureData(std::span<const std::uint8_t> jpegFile) {
    ValueWriter out;
    out.writeShortString(kJpegGraphicClass);
    out.writeInt32(static_cast<std::int32_t>(jpegFile.size()));
    out.writeRaw(jpegFile);
    return out.take();
}

std::string readGraphicClassName(ByteReader& payload) {
    const std::size_t length = payload.readByte();
    const Bytes name = payload.readBytes(length);
    return std::string(name.begin(), name.end());
}

Bytes readJpegBytes(ByteReader& payload) { return payload.readBytes(payload.readCount()); }

}  // namespace stream
