#include "articles/ArticleRules.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace articles {
namespace {

constexpr char16_t kCombiningAcute = 0x0301;

std::string codePoint(char16_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

bool isRussianVowel(char16_t c) {
    static constexpr std::u16string_view vowels = u"АЕЁИОУЫЭЮЯаеёиоуыэюя";
    return vowels.find(c) != std::u16string_view::npos;
}

std::string signedDifference(long have, long want) {
    const long d = have - want;
    return (d > 0 ? "+" : "") + std::to_string(d);
}

}  // namespace

const std::vector<SpecialCharacter>& specialCharacters() {
    static const std::vector<SpecialCharacter> table = {
        {0x0009, "tab"},
        {0x00AB, "« opening quotation mark"},
        {0x00BB, "» closing quotation mark"},
        {0x0301, "combining acute accent"},
        {0x00D7, "× multiplication sign"},
        {0x2019, "’ apostrophe"},
        {0x00AD, "soft hyphen"},
        {0x00B0, "° degree sign"},
        {0x21E7, "⇧ Shift key symbol"},
        {0x2212, "− minus sign"},
        {0x00B1, "± plus-minus sign"},
        {0x2192, "→ arrow"},
        {0x00E9, "é"},
        {0x2018, "‘ apostrophe"},
        {0x2026, "… ellipsis"},
    };
    return table;
}

bool isRussianLetter(char16_t c) { return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451; }

bool isAllowedCharacter(char16_t c) {
    // Braces and the backslash could be taken for rich-text markup.
    if (c >= 0x20 && c <= 0x7E) return c != u'{' && c != u'}' && c != u'\\';
    if (isRussianLetter(c)) return true;
    const auto& special = specialCharacters();
    return std::any_of(special.begin(), special.end(), [c](const SpecialCharacter& s) { return s.unit == c; });
}

std::vector<Problem> ruleProblems(const std::vector<std::u16string>& lines) {
    std::vector<Problem> problems;
    if (!lines.empty() && lines.front().empty()) problems.push_back({1, 0, "begins with an empty line"});
    if (lines.size() > 1 && lines.back().empty()) problems.push_back({lines.size(), 0, "ends with an empty line"});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string& line = lines[i];
        if (line.size() > kLongestLine)
            problems.push_back({i + 1, 0, "has " + std::to_string(line.size()) + " characters, more than " +
                                              std::to_string(kLongestLine)});
        for (std::size_t k = 0; k < line.size(); ++k) {
            const char16_t c = line[k];
            if (!isAllowedCharacter(c)) {
                const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
                problems.push_back({i + 1, k + 1,
                                    codePoint(c) + (control ? " is a control character" : " is not allowed")});
            } else if (c == kCombiningAcute && (k == 0 || !isRussianVowel(line[k - 1]))) {
                problems.push_back({i + 1, k + 1, "stress mark not directly after a Russian vowel"});
            }
        }
    }
    return problems;
}

std::vector<Problem> countProblems(const catalogue::Topic& topic, const std::vector<std::u16string>& lines) {
    std::vector<Problem> problems;
    const long haveLines = static_cast<long>(lines.size());
    long haveCharacters = 0;
    for (const auto& line : lines) haveCharacters += static_cast<long>(line.size());
    if (haveLines != topic.lines)
        problems.push_back({0, 0, "has " + std::to_string(haveLines) + " lines, the catalogue wants " +
                                      std::to_string(topic.lines) + " (" + signedDifference(haveLines, topic.lines) +
                                      ")"});
    if (haveCharacters != topic.characters)
        problems.push_back({0, 0, "has " + std::to_string(haveCharacters) + " characters, the catalogue wants " +
                                      std::to_string(topic.characters) + " (" +
                                      signedDifference(haveCharacters, topic.characters) + ")"});
    return problems;
}

std::string describe(const Problem& problem) {
    std::string where;
    if (problem.line != 0) where = "line " + std::to_string(problem.line);
    if (problem.column != 0) where += ", column " + std::to_string(problem.column);
    return where.empty() ? problem.message : where + ": " + problem.message;
}

}  // namespace articles
