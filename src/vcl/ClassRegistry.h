#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vcl {

class TComponent;

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

// Component classes registered by name, for class names that a window's own
// class table lacks. Names compare without regard to letter case.
void registerComponentClass(std::string name, ComponentFactory factory);
void unregisterComponentClass(std::string_view name);
const ComponentFactory* findRegisteredClass(std::string_view name);

}  // namespace vcl
