#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace articles {

inline constexpr std::size_t kDefaultWidth = 100;

// Turns a draft into stored lines. Paragraphs are separated by empty draft
// lines; a paragraph's words are joined by single blanks and cut into lines of
// at most `width` code units, the blank at each cut kept at the end of the
// first line. A draft line "| text" is stored as "text" verbatim; a draft line
// "|" is stored as an empty line. A word longer than `width` gets a line of
// its own rather than being broken.
std::vector<std::u16string> reflow(std::u16string_view draft, std::size_t width = kDefaultWidth);

// The draft that reflow turns back into exactly `lines` at `width`: runs of
// lines that reflow would produce become paragraphs, everything else is
// written verbatim.
std::u16string unflow(const std::vector<std::u16string>& lines, std::size_t width = kDefaultWidth);

}  // namespace articles
