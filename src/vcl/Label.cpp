#include "vcl/Label.h"

#include "vcl/Display.h"

namespace vcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { setBounds({0, 0, 65, 17}); }

const PropertyTable& TLabel::properties() const {
    using namespace property;
    static const PropertyTable table(&TGraphicControl::properties(), {
        enumeration<TLabel>("Align", names::align(), [](TLabel& l, int v) { l.setAlign(TAlign(v)); }),
        enumeration<TLabel>("Alignment", names::alignment(), [](TLabel& l, int v) { l.alignment_ = TAlignment(v); }),
        boolean<TLabel>("AutoSize", [](TLabel& l, bool v) { l.autoSize_ = v; }),
        enumeration<TLabel>("BiDiMode", names::bidiMode(), [](TLabel& l, int v) {
            l.bidiMode_ = TBiDiMode(v);
            l.parentBiDiMode_ = false;
        }),
        string<TLabel>("Caption", [](TLabel& l, std::u16string v) { l.caption_ = std::move(v); }),
        named<TLabel>("Color", names::colors(), [](TLabel& l, TColor v) { l.setColor(v); }),
        object<TLabel>("Font", [](TLabel& l) { return &l.font(); }),
        boolean<TLabel>("ParentBiDiMode", [](TLabel& l, bool v) { l.parentBiDiMode_ = v; }),
        boolean<TLabel>("ParentColor", [](TLabel& l, bool v) { l.setParentColor(v); }),
        boolean<TLabel>("ParentFont", [](TLabel& l, bool v) { l.setParentFont(v); }),
        boolean<TLabel>("Transparent", [](TLabel& l, bool v) { l.transparent_ = v; }),
    });
    return table;
}

void TLabel::adjustSize() {
    if (!autoSize_) return;
    const int height = display().textHeight(effectiveFont());
    setBounds({left(), top(), width(), height});
    if (parent() && align() != TAlign::alNone) parent()->alignControls();
}

void TLabel::loaded() {
    TGraphicControl::loaded();
    adjustSize();
}

}  // namespace vcl
