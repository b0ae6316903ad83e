/*
 * Maps a material's number, counted from 1, to its name and its sprite: 2 gives "Paint" and
 * "kit/material/paint".
 */
#include "ui/materials.h"

#include <cctype>

#include "core/record/materials.h"

namespace brevanta {

std::string_view MaterialName(int material) {
    constexpr PerMaterial<std::string_view> kNames{"Wood",   "Paint", "Fabric", "Metal",
                                                   "Cotton", "Glass", "Bamboo", "Flower"};
    // Numbers out of range fall back to the first name, so 0 gives "Wood".
    return kNames[material >= 1 && material <= kMaterialCount ? material - 1 : 0];
}

std::string MaterialIcon(int material) {
    std::string name(MaterialName(material));
    name[0] = static_cast<char>(std::tolower(name[0]));
    return "kit/material/" + name;
}

}  // namespace brevanta
