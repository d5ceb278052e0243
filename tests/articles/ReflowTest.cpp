#include "articles/Reflow.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::u16string>;

struct ReflowCase {
    const char* name;
    std::u16string draft;
    std::size_t width;
    Lines stored;
};

void PrintTo(const ReflowCase& row, std::ostream* out) { *out << row.name; }

class ReflowCases : public testing::TestWithParam<ReflowCase> {};

TEST_P(ReflowCases, StoresTheExpectedLines) {
    EXPECT_EQ(articles::reflow(GetParam().draft, GetParam().width), GetParam().stored);
}

TEST_P(ReflowCases, UnflowGivesADraftThatReflowsBack) {
    const auto& c = GetParam();
    const Lines stored = articles::reflow(c.draft, c.width);
    EXPECT_EQ(articles::reflow(articles::unflow(stored, c.width), c.width), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Drafts, ReflowCases,
    testing::Values(
        // Width 10: "один два " is 9 units with its blank; "три четыре" fits as the last line.
        ReflowCase{"BlankAtCutStaysAtLineEnd", u"один два три четыре", 10, {u"один два ", u"три четыре"}},
        ReflowCase{"LineReachesWidthWithItsBlank", u"abc d e", 6, {u"abc d ", u"e"}},
        ReflowCase{"DraftLinesAndBlankRunsJoinWithOneBlank", u"а  б\n   в\nг", 100, {u"а б в г"}},
        ReflowCase{"EmptyLineSeparatesParagraphs", u"а б\n\nв г\n", 100, {u"а б", u"в г"}},
        ReflowCase{"VerbatimLineKeepsTabsAndBlanks", u"| Шина\tГц \n|   отступ", 100, {u"Шина\tГц ", u"  отступ"}},
        ReflowCase{"MarkerAloneGivesEmptyLine", u"а\n|\nб", 100, {u"а", u"", u"б"}},
        ReflowCase{"VerbatimLineEndsTheParagraph", u"а б\n| Заголовок\nв", 100, {u"а б", u"Заголовок", u"в"}},
        ReflowCase{"WordLongerThanWidthGetsItsOwnLine", u"ab Суперфосфорилирование cd", 6,
                   {u"ab ", u"Суперфосфорилирование ", u"cd"}},
        ReflowCase{"CarriageReturnsOfADraftAreDropped", u"а б\r\n\r\n| в\r\n", 100, {u"а б", u"в"}},
        ReflowCase{"EmptyDraftGivesNoLines", u"", 100, {}}),
    [](const testing::TestParamInfo<ReflowCase>& row) { return std::string(row.param.name); });

// Stored lines that no paragraph would give must come back verbatim.
TEST(Unflow, KeepsLinesThatAreNotAReflow) {
    const Lines stored = {u"  начало с отступом", u"two  blanks ", u"", u"\t\t", u"a\tb", u"ends with blank "};
    EXPECT_EQ(articles::reflow(articles::unflow(stored, 100), 100), stored);
}

TEST(Unflow, WritesAParagraphAsOneDraftLinePerStoredLine) {
    EXPECT_EQ(articles::unflow({u"один два ", u"три"}, 10), u"один два\nтри\n");
}

}  // namespace
