#include "resources/Resources.h"

// The window description written by the build, placed by FormResource.S.
extern "C" const std::uint8_t brisamol_tform1_begin[];
extern "C" const std::uint8_t brisamol_tform1_end[];

namespace resources {

std::span<const Resource> programResources() {
    static const Resource table[] = {
        {"TFORM1", {brisamol_tform1_begin, static_cast<std::size_t>(brisamol_tform1_end - brisamol_tform1_begin)}},
    };
    return table;
}

}  // namespace resources
