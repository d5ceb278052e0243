#pragma once

#include <string>
#include <string_view>

namespace vcl {

// Conversions between the UTF-8 of the build's sources and names and the
// UTF-16 that captions, node texts and article lines are held in. Invalid
// UTF-8 sequences become U+FFFD; unpaired surrogates are encoded as they are.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// Bytes of the UTF-8 form, without building it.
std::size_t utf8Length(std::u16string_view text);

// Names in the stored description compare without regard to ASCII case.
bool sameName(std::string_view a, std::string_view b);
bool sameName(std::u16string_view a, std::u16string_view b);
std::string asciiUpper(std::string_view text);

// A component name: a letter or an underscore, then letters, digits and underscores.
bool isValidIdentifier(std::string_view name);

}  // namespace vcl
