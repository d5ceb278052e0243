#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "vcl/Control.h"

namespace vcl {

class TMainMenu;
class DisplayMetrics;

// The window's own scroll bar settings; the window never scrolls itself.
class TControlScrollBar : public TPersistent {
public:
    const char* className() const override { return "TControlScrollBar"; }
    const PropertyTable& properties() const override;
    bool visible() const { return visible_; }

private:
    bool visible_ = true;
};

// A top-level window read from its stored description. Its box is its client
// area; its place (Left, Top) is the outer corner on the screen.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    const char* className() const override { return "TForm"; }
    const PropertyTable& properties() const override;

    // Reads the stored description of this window's class into it: the
    // second half of creating a window (see TApplication::createForm).
    void readDescription();

    const std::u16string& caption() const { return caption_; }
    void setCaption(std::u16string caption);
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    // The user or the platform gave the client area a size: align again.
    void setClientSize(int width, int height);
    TMainMenu* menu() const { return menu_; }
    TPosition position() const { return position_; }
    int pixelsPerInch() const { return pixelsPerInch_; }
    int textHeight() const { return textHeight_; }
    TControlScrollBar& horzScrollBar() { return horzScrollBar_; }
    TControlScrollBar& vertScrollBar() { return vertScrollBar_; }

    // The controls that take the focus, in tab order, across containers.
    std::vector<TWinControl*> tabOrderList() const;

    // After the description is read: fit the design size to the display
    // (the window font to its pixels per inch, then every box by the measured
    // text height) and apply the stored client size.
    void afterReading(const DisplayMetrics& display);
    void scaleToDisplay(int pixelsPerInch, int textHeight);

    // Asks the window to close: the platform layer decides what that means.
    void close();
    std::function<void()> onCloseRequest;

    // The window class's name, under which its description is stored.
    virtual const char* descriptionName() const { return className(); }
    // The stored description: the program's resource of that name.
    virtual std::optional<std::span<const std::uint8_t>> findDescription() const;

private:
    std::u16string caption_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TMainMenu* menu_ = nullptr;
    TPosition position_ = TPosition::poDefaultPosOnly;
    bool oldCreateOrder_ = false;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    TControlScrollBar horzScrollBar_;
    TControlScrollBar vertScrollBar_;
};

}  // namespace vcl
