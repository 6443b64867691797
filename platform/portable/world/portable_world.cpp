#include "platform/portable/world/portable_world.h"

#include <utility>

namespace tolvex {

PortableWorld::PortableWorld() : services(ServicesWith(registry)) {}

PortableWorld::PortableWorld(std::unique_ptr<AnsiCodec> codec)
    : ansi(std::move(codec)), services(ServicesWith(registry)) {}

Services PortableWorld::ServicesWith(Registry& other) const {
    auto& self = const_cast<PortableWorld&>(*this);
    return {other, *files, *ansi, *numbers, system, self.app, self.toolkit};
}

}  // namespace tolvex
