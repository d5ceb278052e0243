#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stream/ValueTag.h"

namespace stream {

// Appends the values of a stored description to a byte buffer, each in the
// shortest form the format has for it.
class ValueWriter {
public:
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

    void writeSignature();
    void writeByte(std::uint8_t value) { bytes_.push_back(value); }
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeRaw(std::span<const std::uint8_t> data);
    void writeShortString(std::string_view text);
    // The 0 byte that ends properties, children, lists and sets.
    void writeEnd() { writeByte(0); }
    void writeTag(ValueTag tag) { writeByte(static_cast<std::uint8_t>(tag)); }

    // Tag 2, 3 or 4: the smallest width that holds the value.
    void writeInteger(std::int32_t value);
    // Tag 18, 6, 12 or 20 by the length rule: UTF-16 unless UTF-8 is shorter,
    // plain bytes when all of it is ASCII.
    void writeString(std::u16string_view text);
    void writeIdent(std::string_view name);
    void writeBoolean(bool value) { writeTag(value ? ValueTag::True : ValueTag::False); }
    void writeSet(const std::vector<std::string>& members);
    void writeBinary(std::span<const std::uint8_t> payload);
    void writeStringList(const std::vector<std::u16string>& lines);

private:
    std::vector<std::uint8_t> bytes_;
};

// The tag that writeString chooses for a text.
ValueTag stringTagFor(std::u16string_view text);

}  // namespace stream
