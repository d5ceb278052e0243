#include "resources/Resources.h"

#include "base/Text.h"

namespace resources {

std::optional<std::span<const std::uint8_t>> findResource(std::span<const Resource> table, std::string_view name) {
    for (const Resource& resource : table)
        if (vcl::sameName(resource.name, name)) return resource.data;
    return std::nullopt;
}

}  // namespace resources
