#include "stream/ValueWriter.h"

#include <algorithm>
#include <cassert>

#include "base/Text.h"

namespace stream {

ValueTag stringTagFor(std::u16string_view text) {
    const std::size_t units = text.size();
    const std::size_t utf8Bytes = vcl::utf8Length(text);
    if (utf8Bytes >= 2 * units) return ValueTag::WString;
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; }))
        return units <= 255 ? ValueTag::String : ValueTag::LString;
    return ValueTag::Utf8String;
}

void ValueWriter::writeSignature() { writeRaw({reinterpret_cast<const std::uint8_t*>(kSignature), 4}); }

void ValueWriter::writeInt16(std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    writeByte(static_cast<std::uint8_t>(u));
    writeByte(static_cast<std::uint8_t>(u >> 8));
}

void ValueWriter::writeInt32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) writeByte(static_cast<std::uint8_t>(u >> shift));
}

void ValueWriter::writeRaw(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

void ValueWriter::writeShortString(std::string_view text) {
    assert(text.size() <= 255 && "short strings hold at most 255 bytes");
    writeByte(static_cast<std::uint8_t>(text.size()));
    writeRaw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ValueWriter::writeInteger(std::int32_t value) {
    if (value >= -128 && value <= 127) {
        writeTag(ValueTag::Int8);
        writeByte(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
    } else if (value >= -32768 && value <= 32767) {
        writeTag(ValueTag::Int16);
        writeInt16(static_cast<std::int16_t>(value));
    } else {
        writeTag(ValueTag::Int32);
        writeInt32(value);
    }
}

void ValueWriter::writeString(std::u16string_view text) {
    const ValueTag tag = stringTagFor(text);
    writeTag(tag);
    switch (tag) {
    case ValueTag::WString:
        writeInt32(static_cast<std::int32_t>(text.size()));
        for (char16_t unit : text) writeInt16(static_cast<std::int16_t>(unit));
        return;
    case ValueTag::String:
        writeByte(static_cast<std::uint8_t>(text.size()));
        for (char16_t unit : text) writeByte(static_cast<std::uint8_t>(unit));
        return;
    case ValueTag::LString:
        writeInt32(static_cast<std::int32_t>(text.size()));
        for (char16_t unit : text) writeByte(static_cast<std::uint8_t>(unit));
        return;
    default: {
        const std::string utf8 = vcl::utf16ToUtf8(text);
        writeInt32(static_cast<std::int32_t>(utf8.size()));
        writeRaw({reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()});
    }
    }
}

void ValueWriter::writeIdent(std::string_view name) {
    writeTag(ValueTag::Ident);
    writeShortString(name);
}

void ValueWriter::writeSet(const std::vector<std::string>& members) {
    writeTag(ValueTag::Set);
    for (const auto& member : members) writeShortString(member);
    writeEnd();
}

void ValueWriter::writeBinary(std::span<const std::uint8_t> payload) {
    writeTag(ValueTag::Binary);
    writeInt32(static_cast<std::int32_t>(payload.size()));
    writeRaw(payload);
}

void ValueWriter::writeStringList(const std::vector<std::u16string>& lines) {
    writeTag(ValueTag::List);
    for (const auto& line : lines) writeString(line);
    writeEnd();
}

}  // namespace stream
