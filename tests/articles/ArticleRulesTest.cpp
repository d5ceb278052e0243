#include "articles/ArticleRules.h"
#include "articles/ContentCheck.h"

#include <gtest/gtest.h>

namespace articles {
void PrintTo(const Problem& problem, std::ostream* out) { *out << describe(problem); }
}  // namespace articles

namespace {

using articles::Problem;
using Lines = std::vector<std::u16string>;

struct BadArticle {
    const char* name;
    Lines lines;
    Problem expected;
};

class BadArticles : public testing::TestWithParam<BadArticle> {};

TEST_P(BadArticles, GiveExactlyTheirProblem) {
    const auto problems = articles::ruleProblems(GetParam().lines);
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : articles::describe(problems.front()));
    EXPECT_EQ(problems.front(), GetParam().expected) << articles::describe(problems.front());
}

// The tests' parameters are printed by name.
void PrintTo(const BadArticle& row, std::ostream* out) { *out << row.name; }

const std::u16string k119(119, u'а');

INSTANTIATE_TEST_SUITE_P(
    Rules, BadArticles,
    testing::Values(
        BadArticle{"EmDash", {u"Шина — путь"}, {1, 6, "U+2014 is not allowed"}},
        BadArticle{"TypographicQuote", {u"ok", u"“PCI"}, {2, 1, "U+201C is not allowed"}},
        BadArticle{"NoBreakSpace", {u"10\u00A0ГБ"}, {1, 3, "U+00A0 is not allowed"}},
        BadArticle{"NumeroSign", {u"\u2116 1"}, {1, 1, "U+2116 is not allowed"}},
        BadArticle{"CarriageReturn", {u"строка\r"}, {1, 7, "U+000D is a control character"}},
        BadArticle{"OpeningBrace", {u"a{b"}, {1, 2, "U+007B is not allowed"}},
        BadArticle{"ClosingBrace", {u"a}"}, {1, 2, "U+007D is not allowed"}},
        BadArticle{"Backslash", {u"C:\\"}, {1, 3, "U+005C is not allowed"}},
        BadArticle{"UnpairedSurrogate", {u"a", u"\xD83D"}, {2, 1, "U+D83D is not allowed"}},
        BadArticle{"UkrainianLetter", {u"\u0456"}, {1, 1, "U+0456 is not allowed"}},
        BadArticle{"StressAfterConsonant", {u"т\u0301"}, {1, 2, "stress mark not directly after a Russian vowel"}},
        BadArticle{"StressAtLineStart", {u"\u0301а"}, {1, 1, "stress mark not directly after a Russian vowel"}},
        BadArticle{"BeginsEmpty", {u"", u"текст"}, {1, 0, "begins with an empty line"}},
        BadArticle{"EndsEmpty", {u"текст", u""}, {2, 0, "ends with an empty line"}},
        BadArticle{"LineOver118", {u"a", k119}, {2, 0, "has 119 characters, more than 118"}}),
    [](const testing::TestParamInfo<BadArticle>& row) { return std::string(row.param.name); });

TEST(Rules, AcceptTheCharactersOfTheTable) {
    const Lines good = {u"«Процессо\u0301р» 1920×1080, 3,5’’, 45°, ±5%, −12 В, → é ‘ … \t Ёё",
                        u"\u00AD\u21E7 ~!@#$%^&*()_+|[]:;\"'<>?,./`", std::u16string(118, u'я'), u"", u"Конец"};
    const auto problems = articles::ruleProblems(good);
    EXPECT_TRUE(problems.empty()) << articles::describe(problems.front());
}

TEST(Counts, NameTheDifferenceOfLinesAndCharacters) {
    catalogue::Topic topic;
    topic.lines = 3;
    topic.characters = 10;
    EXPECT_TRUE(articles::countProblems(topic, {u"абв", u"", u"гдежзик"}).empty());
    const auto problems = articles::countProblems(topic, {u"абв", u"гдежзиклм"});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "has 2 lines, the catalogue wants 3 (-1)");
    EXPECT_EQ(problems[1].message, "has 12 characters, the catalogue wants 10 (+2)");
}

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(File, MustBeUtf8EndedByALineFeed) {
    EXPECT_TRUE(articles::fileProblems(bytes("а\nб\n")).empty());
    EXPECT_EQ(articles::fileProblems(bytes("а\nб")), (std::vector<Problem>{{0, 0, "the file does not end with a line feed"}}));
    EXPECT_EQ(articles::fileProblems(bytes("а\n\xD0\n")),
              (std::vector<Problem>{{2, 0, "byte 0xD0 at offset 3 is not UTF-8"}}));
    // An overlong form of "/" would pass a decoder that only counts bytes.
    EXPECT_EQ(articles::fileProblems(bytes("\xC0\xAF\n")),
              (std::vector<Problem>{{1, 0, "byte 0xC0 at offset 0 is not UTF-8"}}));
}

}  // namespace
