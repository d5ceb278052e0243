#pragma once

#include <string>
#include <vector>

#include "vcl/Component.h"

namespace vcl {

// A command or a submenu of the window's menu bar.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
    ~TMenuItem() override;
    const char* className() const override { return "TMenuItem"; }
    const PropertyTable& properties() const override;

    const std::u16string& caption() const { return caption_; }
    const std::vector<TMenuItem*>& items() const { return items_; }
    TMenuItem* parentItem() const { return parent_; }
    void add(TMenuItem* item);
    void remove(TMenuItem* item);
    void setParentComponent(TComponent* parent) override;
    void setChildPosition(int position) override;

    // The user chose the command.
    void click();
    TNotifyEvent onClick;

private:
    std::u16string caption_;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
};

// The window's menu bar: its items are those of a root item.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;
    const char* className() const override { return "TMainMenu"; }

    TMenuItem& items() { return *items_; }
    const TMenuItem& items() const { return *items_; }

private:
    TMenuItem* items_;  // unnamed, owned here rather than by the window
};

}  // namespace vcl
