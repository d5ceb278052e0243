#include "vcl/Properties.h"

#include "base/Text.h"

namespace vcl {

std::optional<std::int32_t> NameTable::valueOf(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (sameName(entry.name, name)) return entry.value;
    return std::nullopt;
}

const char* NameTable::nameOf(std::int32_t value) const {
    for (const Entry& entry : entries_)
        if (entry.value == value) return entry.name;
    return nullptr;
}

const Property* PropertyTable::find(std::string_view name, bool defined) const {
    for (const PropertyTable* table = this; table; table = table->base_)
        for (const Property& p : table->own_)
            if ((p.kind == PropertyKind::Defined) == defined && sameName(p.name, name)) return &p;
    return nullptr;
}

const Property* PropertyTable::findPublished(std::string_view name) const { return find(name, false); }

const Property* PropertyTable::findDefined(std::string_view name) const { return find(name, true); }

const PropertyTable& TPersistent::properties() const {
    static const PropertyTable table(nullptr, {});
    return table;
}

}  // namespace vcl
