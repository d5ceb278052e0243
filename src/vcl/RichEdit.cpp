#include "vcl/RichEdit.h"

#include "base/Exception.h"

namespace vcl {

int TRichEditStrings::count() const { return static_cast<int>(edit_.paragraphs_.size()); }

std::u16string TRichEditStrings::get(int index) const { return edit_.paragraphs_.at(static_cast<std::size_t>(index)); }

void TRichEditStrings::beginAssign() { edit_.clearText(); }

void TRichEditStrings::append(std::u16string&& line) {
    if (!edit_.appendParagraph(std::move(line))) {
        endAssign();
        throw EOutOfResources(messages::kRichEditInsertion);
    }
}

void TRichEditStrings::endAssign() {
    edit_.paragraphs_.shrink_to_fit();  // held for the rest of the run
    if (auto* n = edit_.editNative()) n->textChanged();
}

TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner), lines_(*this) {
    setBounds({0, 0, 185, 89});
    setColor(colors::clWindow);
    setTabStop(true);
}

const PropertyTable& TRichEdit::properties() const {
    using namespace property;
    static const PropertyTable table(&TWinControl::properties(), {
        enumeration<TRichEdit>("Align", names::align(), [](TRichEdit& r, int v) { r.setAlign(TAlign(v)); }),
        enumeration<TRichEdit>("Alignment", names::alignment(), [](TRichEdit& r, int v) { r.alignment_ = TAlignment(v); }),
        named<TRichEdit>("Color", names::colors(), [](TRichEdit& r, TColor v) { r.setColor(v); }),
        object<TRichEdit>("Font", [](TRichEdit& r) { return &r.font(); }),
        boolean<TRichEdit>("HideScrollBars", [](TRichEdit& r, bool v) { r.hideScrollBars_ = v; }),
        boolean<TRichEdit>("HideSelection", [](TRichEdit& r, bool v) { r.hideSelection_ = v; }),
        object<TRichEdit>("Lines", [](TRichEdit& r) { return &r.lines_; }),
        integer<TRichEdit>("MaxLength", [](TRichEdit& r, int v) { r.maxLength_ = v; }),
        boolean<TRichEdit>("ParentFont", [](TRichEdit& r, bool v) { r.setParentFont(v); }),
        boolean<TRichEdit>("PlainText", [](TRichEdit& r, bool v) { r.plainText_ = v; }),
        boolean<TRichEdit>("ReadOnly", [](TRichEdit& r, bool v) { r.readOnly_ = v; }),
        enumeration<TRichEdit>("ScrollBars", names::scrollStyle(), [](TRichEdit& r, int v) {
            r.scrollBars_ = TScrollStyle(v);
            if (auto* n = r.editNative()) n->settingsChanged();
        }),
        boolean<TRichEdit>("WantReturns", [](TRichEdit& r, bool v) { r.wantReturns_ = v; }),
        boolean<TRichEdit>("WantTabs", [](TRichEdit& r, bool v) { r.wantTabs_ = v; }),
        boolean<TRichEdit>("WordWrap", [](TRichEdit& r, bool v) { r.wordWrap_ = v; }),
    });
    return table;
}

void TRichEdit::clearText() {
    paragraphs_.clear();
    textLength_ = 0;
    caret_ = 0;
}

std::size_t TRichEdit::capacity() const {
    // No limit of the system's own: the control's largest.
    return maxLength_ > 0 ? static_cast<std::size_t>(maxLength_) : 0x7FFFFFF0u;
}

bool TRichEdit::appendParagraph(std::u16string&& line) {
    const std::size_t start = textLength_;
    const bool plain = line.find_first_of(u"\r\n") == std::u16string::npos;
    if (plain && line.size() < capacity() - std::min(capacity(), textLength_)) {
        // The common case: the line and its break fit and nothing splits it.
        textLength_ += line.size() + 1;
        caret_ = textLength_;
        paragraphs_.push_back(std::move(line));
        return true;
    }
    // A carriage return and line feed pair inside the line is held as one break.
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == u'\r' && line[i + 1] == u'\n') ++pairs;
    const std::size_t wanted = line.size() + 1 - pairs;
    const std::size_t room = capacity() > textLength_ ? capacity() - textLength_ : 0;
    const std::size_t taken = std::min(wanted, room);
    // Breaks inside the line start paragraphs of their own.
    std::u16string text = line.substr(0, std::min(line.size(), taken));
    std::u16string paragraph;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            paragraphs_.push_back(std::move(paragraph));
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    if (taken == wanted) paragraphs_.push_back(std::move(paragraph));
    else if (!paragraph.empty()) paragraphs_.push_back(std::move(paragraph));
    textLength_ += taken;
    caret_ = textLength_;
    return caret_ == start + wanted;
}

}  // namespace vcl
