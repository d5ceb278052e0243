#include "vcl/Menus.h"

#include <algorithm>

#include "base/Exception.h"
#include "vcl/Properties.h"

namespace vcl {

TMenuItem::~TMenuItem() {
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    if (parent_) parent_->remove(this);
}

const PropertyTable& TMenuItem::properties() const {
    using namespace property;
    static const PropertyTable table(&TComponent::properties(), {
        string<TMenuItem>("Caption", [](TMenuItem& m, std::u16string v) { m.caption_ = std::move(v); }),
        event<TMenuItem>("OnClick", [](TMenuItem& m, const EventHandler* h) {
            if (h && !h->notify) throw EReadError(messages::kInvalidPropertyValue);
            m.onClick = h ? h->notify : nullptr;
        }),
    });
    return table;
}

void TMenuItem::add(TMenuItem* item) {
    if (item->parent_) item->parent_->remove(item);
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::remove(TMenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->parent_ = nullptr;
}

void TMenuItem::setParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMainMenu*>(parent)) menu->items().add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->add(this);
}

void TMenuItem::setChildPosition(int position) {
    if (!parent_) return;
    auto& siblings = parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.insert(siblings.begin() + std::clamp(position, 0, static_cast<int>(siblings.size())), this);
}

void TMenuItem::click() {
    if (onClick) onClick(this);
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {}

TMainMenu::~TMainMenu() { delete items_; }

}  // namespace vcl
