#include "stream/ByteReader.h"

#include "base/Exception.h"

namespace stream {

void ByteReader::need(std::size_t count) const {
    if (count > remaining()) throw vcl::EReadError(vcl::messages::kStreamReadError);
}

std::uint8_t ByteReader::peekByte() const {
    need(1);
    return data_[position_];
}

std::uint8_t ByteReader::readByte() {
    need(1);
    return data_[position_++];
}

std::int16_t ByteReader::readInt16() {
    const Bytes b = readBytes(2);
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::int32_t ByteReader::readInt32() {
    const Bytes b = readBytes(4);
    return static_cast<std::int32_t>(std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                                     (std::uint32_t(b[3]) << 24));
}

std::int64_t ByteReader::readInt64() {
    const Bytes b = readBytes(8);
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | b[static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(value);
}

Bytes ByteReader::readBytes(std::size_t count) {
    need(count);
    const Bytes result = data_.subspan(position_, count);
    position_ += count;
    return result;
}

std::size_t ByteReader::readCount() {
    const std::int32_t count = readInt32();
    if (count < 0) throw vcl::EReadError(vcl::messages::kStreamReadError);
    return static_cast<std::size_t>(count);
}

std::size_t ByteReader::readCount(std::size_t elementSize) {
    const std::size_t count = readCount();
    // Checked before anyone multiplies: the elements must fit in what is left.
    if (count > remaining() / elementSize) throw vcl::EReadError(vcl::messages::kStreamReadError);
    return count;
}

}  // namespace stream
