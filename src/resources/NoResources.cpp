#include "resources/Resources.h"

// For a build of the program that carries no window description, so that the
// start-up failure can be seen as a user would see it.
namespace resources {

std::span<const Resource> programResources() { return {}; }

}  // namespace resources
