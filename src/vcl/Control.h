#pragma once

#include <memory>
#include <vector>

#include "vcl/Component.h"
#include "vcl/Font.h"
#include "vcl/Geometry.h"
#include "vcl/Names.h"
#include "vcl/Native.h"

namespace vcl {

class TWinControl;

// Anything placed on the window: a box in its parent's client area, an
// alignment, a font and a colour that it may take from its parent.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    const char* className() const override { return "TControl"; }
    const PropertyTable& properties() const override;

    TWinControl* parent() const { return parent_; }
    void setParent(TWinControl* parent);
    void setParentComponent(TComponent* parent) override;
    void setChildPosition(int position) override;

    const TRect& bounds() const { return bounds_; }
    void setBounds(const TRect& bounds);
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    // The box the form designer recorded before the alignment; no effect.
    const TRect& explicitBounds() const { return explicitBounds_; }

    TAlign align() const { return align_; }
    void setAlign(TAlign align);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }

    TFont& font() { return font_; }
    const TFont& font() const { return font_; }
    // The font the control draws with: its parent's while it takes it.
    const TFont& effectiveFont() const;
    bool parentFont() const { return parentFont_; }
    void setParentFont(bool value);
    TColor color() const { return color_; }
    void setColor(TColor color);
    TColor effectiveColor() const;
    bool parentColor() const { return parentColor_; }
    void setParentColor(bool value);

    // A control has a window of its own, or is drawn on its parent's.
    virtual bool windowed() const { return false; }

    NativeWindow* native() const { return native_; }
    void setNative(NativeWindow* native) { native_ = native; }

protected:
    // Called whenever the box changes.
    virtual void resized() {}
    void invalidate() const {
        if (native_) native_->invalidate();
    }

private:
    TWinControl* parent_ = nullptr;
    TRect bounds_;
    TRect explicitBounds_;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = colors::clBtnFace;
    bool parentColor_ = true;
    NativeWindow* native_ = nullptr;
};

// A control that holds other controls and can take the keyboard focus.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    const char* className() const override { return "TWinControl"; }
    const PropertyTable& properties() const override;
    bool windowed() const override { return true; }

    // Child controls in the order they were placed.
    const std::vector<TControl*>& controls() const { return controls_; }
    void insertControl(TControl* control);
    void removeControl(TControl* control);
    void moveControl(TControl* control, int position);

    // The part of the control its aligned children share.
    virtual TRect clientRect() const { return {0, 0, width(), height()}; }
    // Places the aligned children: top, bottom, left, right, then client.
    void alignControls();

    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool value) { tabStop_ = value; }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int value) { borderWidth_ = value; }

protected:
    void resized() override { alignControls(); }

private:
    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    int borderWidth_ = 0;
};

// A control without a window: its parent draws it.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    const char* className() const override { return "TGraphicControl"; }
};

}  // namespace vcl
