#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace stream {

using Bytes = std::span<const std::uint8_t>;

// A forward cursor over bytes held elsewhere. Every read goes through need(),
// which compares the wanted length with what remains (never pointer + length)
// and raises EReadError "Stream read error" when the bytes run out. Nothing is
// copied: the spans handed out point into the caller's bytes.
class ByteReader {
public:
    explicit ByteReader(Bytes data) : data_(data) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }
    bool atEnd() const { return position_ == data_.size(); }

    std::uint8_t peekByte() const;
    std::uint8_t readByte();
    std::int8_t readInt8() { return static_cast<std::int8_t>(readByte()); }
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::int64_t readInt64();
    Bytes readBytes(std::size_t count);
    // A 32-bit count as stored before strings and binaries; negative is an error.
    std::size_t readCount();
    // Same as readCount, for a count of elements of the given size.
    std::size_t readCount(std::size_t elementSize);

private:
    void need(std::size_t count) const;

    Bytes data_;
    std::size_t position_ = 0;
};

}  // namespace stream
