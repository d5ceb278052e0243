#include "form_writer/FormDescription.h"

#include <initializer_list>

#include "stream/NodeData.h"
#include "stream/PictureData.h"
#include "stream/ValueWriter.h"

namespace form_writer {
namespace {

using stream::ValueWriter;

// Picture controls that keep the boxes the form designer recorded for them.
bool hasDesignerBox(int control) { return control == 9 || control == 38 || control == 48 || control == 51; }

// Writes one record at a time; each property entry is its name then its value.
class Records {
public:
    explicit Records(ValueWriter& out) : out_(out) {}

    void begin(std::string_view className, std::string_view name) {
        out_.writeShortString(className);
        out_.writeShortString(name);
    }
    void endProperties() { out_.writeEnd(); }
    void endChildren() { out_.writeEnd(); }

    void integer(std::string_view name, std::int32_t value) {
        out_.writeShortString(name);
        out_.writeInteger(value);
    }
    void ident(std::string_view name, std::string_view value) {
        out_.writeShortString(name);
        out_.writeIdent(value);
    }
    void boolean(std::string_view name, bool value) {
        out_.writeShortString(name);
        out_.writeBoolean(value);
    }
    void string(std::string_view name, std::u16string_view value) {
        out_.writeShortString(name);
        out_.writeString(value);
    }
    void binary(std::string_view name, std::span<const std::uint8_t> payload) {
        out_.writeShortString(name);
        out_.writeBinary(payload);
    }
    void lines(std::string_view name, const std::vector<std::u16string>& value) {
        out_.writeShortString(name);
        out_.writeStringList(value);
    }
    void bounds(int left, int top, int width, int height) {
        integer("Left", left);
        integer("Top", top);
        integer("Width", width);
        integer("Height", height);
    }
    // A font is always written whole, its style also when empty.
    void font(std::string_view charset, std::string_view color, int height, std::vector<std::string> style) {
        ident("Font.Charset", charset);
        ident("Font.Color", color);
        integer("Font.Height", height);
        string("Font.Name", u"Tahoma");
        out_.writeShortString("Font.Style");
        out_.writeSet(style);
    }

private:
    ValueWriter& out_;
};

void writeWindow(Records& r) {
    r.begin("TForm1", "Form1");
    r.integer("Left", 0);
    r.integer("Top", 0);
    r.boolean("HorzScrollBar.Visible", false);
    r.string("Caption", texts::kWindowCaption);
    r.integer("ClientHeight", 566);
    r.integer("ClientWidth", 792);
    r.ident("Color", "clBtnFace");
    r.font("DEFAULT_CHARSET", "clWindowText", -11, {});
    r.ident("Menu", "MainMenu1");
    r.boolean("OldCreateOrder", false);
    r.ident("Position", "poDesigned");
    r.integer("PixelsPerInch", 96);
    r.integer("TextHeight", 13);
    r.endProperties();
}

void writeBanner(Records& r) {
    r.begin("TLabel", "Label1");
    r.bounds(0, 0, 792, 42);
    r.ident("Align", "alTop");
    r.ident("Alignment", "taCenter");
    r.boolean("AutoSize", false);
    r.ident("BiDiMode", "bdRightToLeftReadingOnly");
    r.string("Caption", texts::kBanner);
    r.ident("Color", "clLime");
    r.font("DEFAULT_CHARSET", "clBlue", -13, {"fsBold"});
    r.boolean("ParentBiDiMode", false);
    r.boolean("ParentColor", false);
    r.boolean("ParentFont", false);
    r.boolean("Transparent", true);
    r.integer("ExplicitTop", -6);
    r.endProperties();
    r.endChildren();
}

void writeFooter(Records& r) {
    r.begin("TLabel", "Label2");
    r.bounds(0, 553, 792, 13);
    r.ident("Align", "alBottom");
    r.string("Caption", texts::kFooter);
    r.font("DEFAULT_CHARSET", "clRed", -11, {"fsBold"});
    r.boolean("ParentFont", false);
    r.integer("ExplicitWidth", 283);
    r.endProperties();
    r.endChildren();
}

void writePicture(Records& r, const std::optional<std::vector<std::uint8_t>>& jpeg) {
    // An empty picture is not stored at all.
    if (jpeg) r.binary("Picture.Data", stream::writeJpegPictureData(*jpeg));
}

void writeLogo(Records& r, const Content& content) {
    r.begin("TImage", "Image58");
    r.bounds(0, 1, 40, 41);
    writePicture(r, content.logo);
    r.endProperties();
    r.endChildren();
}

void writeTree(Records& r, const Content& content) {
    std::vector<stream::StoredNode> nodes;
    for (const auto& topic : content.catalogue.topics) {
        stream::StoredNode node;
        node.parent = topic.parent;
        node.text = topic.title16;
        nodes.push_back(std::move(node));
    }
    r.begin("TTreeView", "TreeView1");
    r.bounds(0, 42, 193, 511);
    r.ident("Align", "alLeft");
    r.integer("BorderWidth", 10);
    r.ident("Color", "clMoneyGreen");
    r.boolean("HideSelection", false);
    r.integer("Indent", 19);
    r.boolean("ReadOnly", true);
    r.integer("TabOrder", 0);
    r.ident("OnChange", "TreeView1Change");
    r.binary("Items.NodeData", stream::writeNodeData(nodes));
    r.integer("ExplicitTop", 24);
    r.integer("ExplicitHeight", 529);
    r.endProperties();
    r.endChildren();
}

void writeSheet(Records& r, const Content& content, const catalogue::Topic& topic) {
    const std::string number = std::to_string(topic.control);
    r.begin("TTabSheet", "TabSheet" + std::to_string(topic.page + 1));
    r.string("Caption", topic.title16);
    if (topic.page != 0) r.integer("ImageIndex", topic.page);  // 0 is the default
    r.integer("ExplicitHeight", 501);
    r.endProperties();

    r.begin("TImage", "Image" + number);
    r.bounds(0, 0, 591, 310);
    r.ident("Align", "alTop");
    r.boolean("Center", true);
    writePicture(r, content.pictures[static_cast<std::size_t>(topic.page)]);
    if (hasDesignerBox(topic.control)) {
        r.integer("ExplicitLeft", 2);
        r.integer("ExplicitTop", -6);
    }
    r.endProperties();
    r.endChildren();

    r.begin("TRichEdit", "RichEdit" + number);
    r.bounds(0, 310, 591, 173);
    r.ident("Align", "alClient");
    r.ident("Color", "clInfoBk");
    r.font("RUSSIAN_CHARSET", "clWindowText", -11, {});
    const auto& article = content.articles[static_cast<std::size_t>(topic.page)];
    r.lines("Lines.Strings", article ? *article : std::vector<std::u16string>{});
    r.boolean("ParentFont", false);
    r.boolean("ReadOnly", true);
    r.ident("ScrollBars", "ssVertical");
    r.integer("TabOrder", 0);
    r.integer("ExplicitHeight", 191);
    r.endProperties();
    r.endChildren();

    r.endChildren();
}

void writePages(Records& r, const Content& content) {
    r.begin("TPageControl", "PageControl1");
    r.bounds(193, 42, 599, 511);
    r.ident("ActivePage", "TabSheet29");
    r.ident("Align", "alClient");
    r.integer("TabOrder", 1);
    r.ident("OnChange", "PageControl1Change");
    r.integer("ExplicitTop", 24);
    r.integer("ExplicitHeight", 529);
    r.endProperties();
    for (const auto& topic : content.catalogue.topics) writeSheet(r, content, topic);
    r.endChildren();
}

void writeMenu(Records& r) {
    r.begin("TMainMenu", "MainMenu1");
    r.integer("Left", 176);
    r.integer("Top", 104);
    r.endProperties();
    r.begin("TMenuItem", "N1");
    r.string("Caption", texts::kFileMenu);
    r.endProperties();
    r.begin("TMenuItem", "N2");
    r.string("Caption", texts::kExitCommand);
    r.ident("OnClick", "N2Click");
    r.endProperties();
    r.endChildren();
    r.endChildren();
    r.endChildren();
}

}  // namespace

Content loadContent(const std::filesystem::path& contentDir) {
    Content content;
    content.catalogue = catalogue::readCatalogue(contentDir / "catalogue.tsv");
    catalogue::checkInvariants(content.catalogue);
    for (const auto& topic : content.catalogue.topics) {
        content.articles.push_back(catalogue::readArticle(catalogue::articlePath(contentDir, topic.page)));
        content.pictures.push_back(catalogue::readFileBytes(catalogue::picturePath(contentDir, topic.page)));
    }
    content.logo = catalogue::readFileBytes(catalogue::logoPath(contentDir));
    return content;
}

std::vector<std::uint8_t> writeFormDescription(const Content& content) {
    ValueWriter out;
    Records r(out);
    out.writeSignature();
    writeWindow(r);
    writeBanner(r);
    writeFooter(r);
    writeLogo(r, content);
    writeTree(r, content);
    writePages(r, content);
    writeMenu(r);
    r.endChildren();
    return out.take();
}

}  // namespace form_writer
