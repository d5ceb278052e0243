#pragma once

#include <string>

#include "vcl/Control.h"

namespace vcl {

// One line of text drawn on its parent's surface.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    const char* className() const override { return "TLabel"; }
    const PropertyTable& properties() const override;

    const std::u16string& caption() const { return caption_; }
    TAlignment alignment() const { return alignment_; }
    bool autoSize() const { return autoSize_; }
    TBiDiMode bidiMode() const { return bidiMode_; }
    bool parentBiDiMode() const { return parentBiDiMode_; }
    bool transparent() const { return transparent_; }
    // Reads right to left (its text's base direction), alignment not mirrored.
    bool rightToLeftReading() const { return bidiMode_ != TBiDiMode::bdLeftToRight; }

    // With AutoSize on, the label takes the height of its text, measured by
    // the display.
    void adjustSize();
    void loaded() override;

private:
    std::u16string caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool autoSize_ = true;
    TBiDiMode bidiMode_ = TBiDiMode::bdLeftToRight;
    bool parentBiDiMode_ = true;
    bool transparent_ = false;
};

}  // namespace vcl
