/*
 * Stores builders by path and makes a named object for a builder to fill.
 */
#include "engine/scene/templates.h"

#include "engine/scene/world.h"

namespace brevanta {

void Templates::Define(std::string path, Builder builder) {
    builders_.insert_or_assign(std::move(path), std::move(builder));
}

Object* Templates::Instantiate(std::string_view path, Object* parent) const {
    const auto builder = builders_.find(path);
    if (builder == builders_.end()) return nullptr;
    // "Prefabs/Room/Lounge1" gives "Lounge1"; without a slash, rfind's npos plus 1 is 0 and the
    // whole path is the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    Object& object = parent ? parent->AddChild(name) : Object::Create(name);
    Current<World>().Build([&] { builder->second(object); });
    return &object;
}

}  // namespace brevanta
