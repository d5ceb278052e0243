#pragma once

#include <cstdint>

namespace stream {

// The tag byte that begins every value in the stored description.
enum class ValueTag : std::uint8_t {
    Null = 0,        // | 00 |                        also the end of a list
    List = 1,        // | 01 | values... | 00 |
    Int8 = 2,        // | 02 | int8 |
    Int16 = 3,       // | 03 | int16 LE |
    Int32 = 4,       // | 04 | int32 LE |
    Extended = 5,    // | 05 | 10 bytes x87 extended |
    String = 6,      // | 06 | n:uint8 | n bytes, 8-bit code page |
    Ident = 7,       // | 07 | n:uint8 | n bytes |
    False = 8,       // | 08 |
    True = 9,        // | 09 |
    Binary = 10,     // | 0A | n:int32 LE | n bytes |
    Set = 11,        // | 0B | names (short strings)... | 00 |
    LString = 12,    // | 0C | n:int32 LE | n bytes, 8-bit code page |
    Nil = 13,        // | 0D |
    Collection = 14, // | 0E | items: [int value] 01 entries... 00 ... | 00 |
    Single = 15,     // | 0F | 4 bytes IEEE single |
    Currency = 16,   // | 10 | int64 LE, value x 10,000 |
    Date = 17,       // | 11 | 8 bytes IEEE double |
    WString = 18,    // | 12 | n:int32 LE | n x UTF-16LE code units |
    Int64 = 19,      // | 13 | int64 LE |
    Utf8String = 20, // | 14 | n:int32 LE | n bytes UTF-8 |
    Double = 21,     // | 15 | 8 bytes IEEE double |
};

inline constexpr std::uint8_t kLastValueTag = 21;
inline constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

const char* tagName(ValueTag tag);

}  // namespace stream
