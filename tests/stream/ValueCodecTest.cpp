#include <gtest/gtest.h>

#include "Bytes.h"
#include "base/Exception.h"
#include "stream/ValueReader.h"
#include "stream/ValueWriter.h"

namespace {

using stream::ValueReader;
using stream::ValueTag;
using stream::ValueWriter;

struct IntegerCase {
    std::int32_t value;
    std::vector<std::uint8_t> bytes;
};

class IntegerWidths : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerWidths, WriteSmallestWidthAndReadBack) {
    ValueWriter out;
    out.writeInteger(GetParam().value);
    EXPECT_EQ(out.bytes(), GetParam().bytes);
    ValueReader in(out.bytes());
    EXPECT_EQ(in.readInteger(), GetParam().value);
    EXPECT_TRUE(in.bytes().atEnd());
}

INSTANTIATE_TEST_SUITE_P(Limits, IntegerWidths,
                         testing::Values(IntegerCase{127, {0x02, 0x7F}}, IntegerCase{128, {0x03, 0x80, 0x00}},
                                         IntegerCase{-128, {0x02, 0x80}}, IntegerCase{-129, {0x03, 0x7F, 0xFF}},
                                         IntegerCase{-32768, {0x03, 0x00, 0x80}},
                                         IntegerCase{32768, {0x04, 0x00, 0x80, 0x00, 0x00}},
                                         IntegerCase{792, {0x03, 0x18, 0x03}}, IntegerCase{-13, {0x02, 0xF3}}));

struct StringCase {
    std::u16string text;
    ValueTag tag;
    std::vector<std::uint8_t> head;  // the tag and the length field
};

class StringForms : public testing::TestWithParam<StringCase> {};

TEST_P(StringForms, TagAndLengthByTheRuleAndReadBack) {
    ValueWriter out;
    out.writeString(GetParam().text);
    const auto& bytes = out.bytes();
    ASSERT_GE(bytes.size(), GetParam().head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(GetParam().head.size())),
              GetParam().head);
    EXPECT_EQ(static_cast<ValueTag>(bytes[0]), GetParam().tag);
    ValueReader in(bytes);
    EXPECT_EQ(in.readString(), GetParam().text);
    EXPECT_TRUE(in.bytes().atEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Rule, StringForms,
    testing::Values(StringCase{u"", ValueTag::WString, {0x12, 0, 0, 0, 0}},
                    StringCase{u"BIOS", ValueTag::String, {0x06, 0x04, 'B', 'I', 'O', 'S'}},
                    StringCase{u"НГМД", ValueTag::WString, {0x12, 0x04, 0, 0, 0, 0x1D, 0x04}},
                    StringCase{u"PS/2 порт", ValueTag::Utf8String, {0x14, 13, 0, 0, 0}},
                    StringCase{std::u16string(255, u'a'), ValueTag::String, {0x06, 0xFF, 'a'}},
                    StringCase{std::u16string(256, u'a'), ValueTag::LString, {0x0C, 0x00, 0x01, 0x00, 0x00, 'a'}},
                    // One 3-byte character against one blank: UTF-8 is no shorter.
                    StringCase{u"Дом →", ValueTag::WString, {0x12, 5, 0, 0, 0}}));

TEST(SmallValues, FontNameStyleAndBoolean) {
    ValueWriter out;
    out.writeShortString("Font.Name");
    out.writeString(u"Tahoma");
    out.writeShortString("Font.Style");
    out.writeSet({"fsBold"});
    out.writeShortString("Font.Style");
    out.writeSet({});
    out.writeShortString("ReadOnly");
    out.writeBoolean(true);
    EXPECT_EQ(out.bytes(), concat({{0x09}, ascii("Font.Name"), {0x06, 0x06}, ascii("Tahoma"), {0x0A},
                                   ascii("Font.Style"), {0x0B, 0x06}, ascii("fsBold"), {0x00, 0x0A},
                                   ascii("Font.Style"), {0x0B, 0x00, 0x08}, ascii("ReadOnly"), {0x09}}));
}

TEST(Reader, PrefixWithChildPosition) {
    const std::vector<std::uint8_t> bytes = concat({{0xF2, 0x02, 0x05, 0x05}, ascii("TForm")});
    ValueReader in(bytes);
    const auto prefix = in.readPrefix();
    EXPECT_EQ(prefix.flags, 2);
    EXPECT_EQ(prefix.position, 5);
    EXPECT_EQ(in.readShortString(), "TForm");
}

TEST(Reader, NoPrefixBeforeAnOrdinaryClassName) {
    const std::vector<std::uint8_t> bytes = concat({{0x05}, ascii("TForm")});
    ValueReader in(bytes);
    EXPECT_EQ(in.readPrefix().flags, 0);
    EXPECT_EQ(in.readShortString(), "TForm");
}

TEST(Reader, IdentifiersFromTheirOwnTags) {
    const std::vector<std::uint8_t> bytes{0x08, 0x09, 0x0D, 0x00, 0x07, 0x02, 'o', 'k'};
    ValueReader in(bytes);
    EXPECT_EQ(in.readIdent(), "False");
    EXPECT_EQ(in.readIdent(), "True");
    EXPECT_EQ(in.readIdent(), "nil");
    EXPECT_EQ(in.readIdent(), "Null");
    EXPECT_EQ(in.readIdent(), "ok");
}

TEST(Reader, CodePageStringsDecodeCyrillic) {
    const std::vector<std::uint8_t> bytes{0x06, 0x03, 0xC0, 0xE0, 0xA8};
    ValueReader in(bytes);
    EXPECT_EQ(in.readString(), u"АаЁ");
}

struct RefusalCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int kind;  // 0 integer, 1 string, 2 boolean, 3 set, 4 binary, 5 list
    const char* message;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ExactMessage) {
    ValueReader in(GetParam().bytes);
    try {
        switch (GetParam().kind) {
        case 0: in.readInteger(); break;
        case 1: in.readString(); break;
        case 2: in.readBoolean(); break;
        case 3: in.readSet(); break;
        case 4: in.readBinary(); break;
        default: in.readStringList(); break;
        }
        FAIL() << "no error";
    } catch (const vcl::EReadError& error) {
        EXPECT_STREQ(error.message().c_str(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, Refusals,
    testing::Values(RefusalCase{"string_for_integer", {0x06, 0x01, 'a'}, 0, "Invalid property value"},
                    RefusalCase{"int64_for_integer", {0x13, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "Invalid property value"},
                    RefusalCase{"integer_for_string", {0x02, 0x01}, 1, "Invalid property value"},
                    RefusalCase{"unknown_tag", {0x16}, 1, "Invalid property value"},
                    RefusalCase{"other_ident_for_boolean", {0x07, 0x03, 'Y', 'e', 's'}, 2, "Invalid property value"},
                    RefusalCase{"list_for_set", {0x01, 0x00}, 3, "Invalid property value"},
                    RefusalCase{"list_for_binary", {0x01, 0x00}, 4, "Invalid property value"},
                    RefusalCase{"integer_in_string_list", {0x01, 0x02, 0x05, 0x00}, 5, "Invalid property value"},
                    RefusalCase{"negative_count", {0x12, 0xFF, 0xFF, 0xFF, 0xFF}, 1, "Stream read error"},
                    RefusalCase{"count_past_end", {0x14, 0x10, 0, 0, 0, 'a'}, 1, "Stream read error"},
                    RefusalCase{"huge_utf16_count", {0x12, 0xFF, 0xFF, 0xFF, 0x7F}, 1, "Stream read error"},
                    RefusalCase{"binary_past_end", {0x0A, 0x05, 0, 0, 0, 1, 2}, 4, "Stream read error"},
                    RefusalCase{"empty", {}, 0, "Stream read error"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

TEST(Reader, SignatureMustBeTPF0) {
    for (const auto& bytes : {std::vector<std::uint8_t>{'T', 'P', 'F', '1'}, std::vector<std::uint8_t>{'T', 'P'}}) {
        ValueReader in(bytes);
        try {
            in.readSignature();
            FAIL() << "no error";
        } catch (const vcl::EReadError& error) {
            EXPECT_EQ(error.message(), "Invalid stream format");
        }
    }
}

TEST(Reader, SkipsEveryKindOfValue) {
    ValueWriter out;
    out.writeStringList({u"a", u"бв", u""});
    out.writeSet({"x"});
    out.writeBinary(std::vector<std::uint8_t>{1, 2, 3});
    out.writeInteger(70000);
    for (std::uint8_t b : std::initializer_list<std::uint8_t>{0x05, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) out.writeByte(b);  // extended
    for (std::uint8_t b : std::initializer_list<std::uint8_t>{0x0E, 0x02, 0x01, 0x01, 0x01, 'A', 0x09, 0x00, 0x00}) out.writeByte(b);  // collection
    out.writeByte(0x2A);
    ValueReader in(out.bytes());
    for (int i = 0; i < 6; ++i) in.skipValue();
    EXPECT_EQ(in.bytes().readByte(), 0x2A);
}

TEST(Reader, DeeplyNestedListsFailInsteadOfOverflowing) {
    std::vector<std::uint8_t> bytes(100000, 0x01);
    ValueReader in(bytes);
    EXPECT_THROW(in.skipValue(), vcl::EReadError);
}

}  // namespace
