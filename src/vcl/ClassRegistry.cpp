#include "vcl/ClassRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Text.h"

namespace vcl {
namespace {
std::vector<std::pair<std::string, ComponentFactory>>& registry() {
    static std::vector<std::pair<std::string, ComponentFactory>> classes;
    return classes;
}
}  // namespace

void registerComponentClass(std::string name, ComponentFactory factory) {
    unregisterComponentClass(name);
    registry().emplace_back(std::move(name), std::move(factory));
}

void unregisterComponentClass(std::string_view name) {
    auto& classes = registry();
    classes.erase(std::remove_if(classes.begin(), classes.end(), [&](const auto& c) { return sameName(c.first, name); }),
                  classes.end());
}

const ComponentFactory* findRegisteredClass(std::string_view name) {
    for (const auto& c : registry())
        if (sameName(c.first, name)) return &c.second;
    return nullptr;
}

}  // namespace vcl
