#pragma once

namespace vcl {

// The native window of a control, made by the platform layer once the window
// has been read. The model keeps every piece of state; a native window shows
// it and reports the user's actions back through the model's operations.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // The control's box or visibility changed.
    virtual void boundsChanged() {}
    // Something the native window shows changed: draw again.
    virtual void invalidate() {}
};

}  // namespace vcl
