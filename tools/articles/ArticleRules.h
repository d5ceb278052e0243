#pragma once

#include "catalogue/Catalogue.h"

#include <string>
#include <vector>

namespace articles {

inline constexpr std::size_t kLongestLine = 118;

// One broken rule; line and column count from 1, 0 when the rule concerns
// the article as a whole.
struct Problem {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;  // UTF-8

    bool operator==(const Problem&) const = default;
};

// The characters an article may hold besides tabs, printable Basic Latin
// (less the rich-text markup characters) and the Russian letters.
struct SpecialCharacter {
    char16_t unit;
    const char* name;
};
const std::vector<SpecialCharacter>& specialCharacters();

bool isRussianLetter(char16_t c);
bool isAllowedCharacter(char16_t c);

// What no stored article may hold, whatever its topic: characters outside the
// allowed set, a stress mark that does not follow a Russian vowel, overlong
// lines and empty lines at either end.
std::vector<Problem> ruleProblems(const std::vector<std::u16string>& lines);

// The line and character counts against the topic's catalogue row.
std::vector<Problem> countProblems(const catalogue::Topic& topic, const std::vector<std::u16string>& lines);

std::string describe(const Problem& problem);

}  // namespace articles
