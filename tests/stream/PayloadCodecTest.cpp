#include <gtest/gtest.h>

#include "Bytes.h"
#include "base/Exception.h"
#include "base/Text.h"
#include "stream/NodeData.h"
#include "stream/PictureData.h"
#include "stream/ValueReader.h"
#include "stream/ValueWriter.h"

namespace {

using stream::StoredNode;

StoredNode node(int parent, std::u16string text) {
    StoredNode n;
    n.parent = parent;
    n.text = std::move(text);
    return n;
}

TEST(NodeData, StartsAsTheStoredTreeDoes) {
    const auto bytes = stream::writeNodeData({node(-1, u"Персональный компьютер")});
    const std::vector<std::uint8_t> head{0x03, 0x01, 0, 0, 0,  0x4A, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0,
                                         0, 0, 0, 0,  0, 0, 0, 0,  0x01, 0x16, 0x1F, 0x04, 0x35, 0x04, 0x40, 0x04};
    ASSERT_EQ(bytes.size(), 5u + 34u + 44u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);
}

TEST(NodeData, RoundTripKeepsPreOrderAndFields) {
    std::vector<StoredNode> nodes{node(-1, u"корень"), node(0, u"a"), node(1, u"a1"), node(0, u"b"), node(-1, u"второй")};
    nodes[3].imageIndex = 5;
    nodes[3].data = -7;
    nodes[3].enabled = false;
    nodes[4].hasChildren = true;  // marked, none stored: child count -1
    const auto back = stream::readNodeData(stream::writeNodeData(nodes));
    ASSERT_EQ(back.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(back[i].parent, nodes[i].parent) << i;
        EXPECT_EQ(back[i].text, nodes[i].text) << i;
    }
    EXPECT_EQ(back[3].imageIndex, 5);
    EXPECT_EQ(back[3].data, -7);
    EXPECT_FALSE(back[3].enabled);
    EXPECT_TRUE(back[4].hasChildren);
    EXPECT_TRUE(back[0].hasChildren);
    EXPECT_FALSE(back[2].hasChildren);
}

TEST(NodeData, MarkedChildrenWithNoneStoredWriteMinusOne) {
    auto marked = node(-1, u"x");
    marked.hasChildren = true;
    const auto bytes = stream::writeNodeData({marked});
    // child count is the eighth int32 of the record, after version and top-level count
    const std::size_t at = 5 + 4 * 7;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + at, bytes.begin() + at + 4),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(NodeData, LongTextIsCutTo255Units) {
    const auto bytes = stream::writeNodeData({node(-1, std::u16string(300, u'я'))});
    EXPECT_EQ(bytes[5], 0x1C);  // record size 540 = 0x21C
    EXPECT_EQ(bytes[6], 0x02);
    const auto back = stream::readNodeData(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, std::u16string(255, u'я'));
}

TEST(NodeData, OtherVersionsGiveAnEmptyTree) {
    for (std::uint8_t version : {0, 2, 4, 255}) {
        const std::vector<std::uint8_t> bytes{version, 1, 0, 0, 0};
        EXPECT_TRUE(stream::readNodeData(bytes).empty()) << int(version);
    }
}

TEST(NodeData, VersionOneHasNoExpandedIndexNorEnabledByte) {
    stream::ValueWriter out;
    out.writeByte(1);
    out.writeInt32(1);
    for (std::int32_t field : {27, 3, 4, -1, -1, 9, 0}) out.writeInt32(field);
    out.writeByte(1);
    out.writeInt16(u'Ж');
    const auto back = stream::readNodeData(out.bytes());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, u"Ж");
    EXPECT_EQ(back[0].imageIndex, 3);
    EXPECT_EQ(back[0].data, 9);
    EXPECT_EQ(back[0].expandedImageIndex, -1);
    EXPECT_TRUE(back[0].enabled);
}

TEST(NodeData, CutAnywhereIsAStreamReadError) {
    const auto bytes = stream::writeNodeData({node(-1, u"корень"), node(0, u"лист")});
    for (std::size_t length = 1; length < bytes.size(); ++length) {
        try {
            stream::readNodeData(std::span(bytes).first(length));
            ADD_FAILURE() << "no error at length " << length;
        } catch (const vcl::EReadError& error) {
            EXPECT_EQ(error.message(), "Stream read error");
        }
    }
}

TEST(NodeData, HugeChildCountsEndWithAnErrorNotAnAllocation) {
    stream::ValueWriter out;
    out.writeByte(3);
    out.writeInt32(0x7FFFFFFF);
    EXPECT_THROW(stream::readNodeData(out.bytes()), vcl::EReadError);
}

TEST(PictureData, JpegPayloadLayout) {
    const std::vector<std::uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xD9};
    const auto payload = stream::writeJpegPictureData(jpeg);
    EXPECT_EQ(payload, concat({{10}, ascii("TJPEGImage"), {4, 0, 0, 0}, jpeg}));
    EXPECT_EQ(payload.size(), 15u + jpeg.size());
    stream::ByteReader in(payload);
    EXPECT_EQ(stream::readGraphicClassName(in), "TJPEGImage");
    const auto back = stream::readJpegBytes(in);
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), jpeg);
}

TEST(PictureData, JpegCountPastThePayloadIsAStreamReadError) {
    const auto payload = concat({{10}, ascii("TJPEGImage"), {9, 0, 0, 0, 0xFF, 0xD8}});
    stream::ByteReader in(payload);
    stream::readGraphicClassName(in);
    EXPECT_THROW(stream::readJpegBytes(in), vcl::EReadError);
}

TEST(StringList, EmptyLinesAndOrderSurvive) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 345; ++i) lines.push_back(i % 7 == 0 ? u"" : vcl::utf8ToUtf16("строка " + std::to_string(i)));
    stream::ValueWriter out;
    out.writeStringList(lines);
    stream::ValueReader in(out.bytes());
    EXPECT_EQ(in.readStringList(), lines);
    EXPECT_TRUE(in.bytes().atEnd());
}

}  // namespace
