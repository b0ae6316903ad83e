#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brevanta {

class Object;

/// Recipes for objects, by path ("Prefabs/Room/Lounge1").
class Templates {
public:
    /// Fills the new object, which is named after the end of the path.
    using Builder = std::function<void(Object&)>;

    void Define(std::string path, Builder builder);

    /// Makes the object under `parent`, or at the top of the scene; null when there is no such template.
    Object* Instantiate(std::string_view path, Object* parent = nullptr) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace brevanta
