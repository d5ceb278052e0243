#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace resources {

// A raw-data resource built into the program file, read-only and read in place.
struct Resource {
    const char* name;
    std::span<const std::uint8_t> data;
};

// The program's own resources, as the resource library linked into it gives them.
std::span<const Resource> programResources();

// Finds a resource by name, letter case ignored ("TForm1" finds "TFORM1").
std::optional<std::span<const std::uint8_t>> findResource(std::span<const Resource> table, std::string_view name);

inline std::optional<std::span<const std::uint8_t>> findResource(std::string_view name) {
    return findResource(programResources(), name);
}

}  // namespace resources
