#include "resources/Resources.h"

#include "base/Text.h"

namespace resources {

// Without the embedded description linked in, the program has no resources:
// its start-up then fails as it would with the description missing.
[[gnu::weak]] std::span<const Resource> programResources() { return {}; }

std::optional<std::span<const std::uint8_t>> findResource(std::span<const Resource> table, std::string_view name) {
    for (const Resource& resource : table)
        if (vcl::sameName(resource.name, name)) return resource.data;
    return std::nullopt;
}

}  // namespace resources
