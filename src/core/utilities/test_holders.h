#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"

// Holders of values to experiment with. None has any behaviour.
namespace brevanta {

/// A sample of the kinds of field that a scene can hold.
struct TestClass {
    std::string myString;
    Handle<Object> go;
    std::string go_id;
    Vec3 somePosition{0, 0, 0};
    Color color;
    std::vector<int> myArray{2, 43, 12};
};

/// Marks an object on which picture compression is tried out.
class TestCompression : public Component {};

/// How far an object would move to clear a screen's notch.
class NotchedScreenOffset : public Component {
public:
    Vec2 offset{0, 0};
    Vec2 vOrg{0, 0};
    bool isNotched = false;
};

}  // namespace brevanta
