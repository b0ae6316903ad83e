#pragma once

#include <string>

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "support/engine_test.h"

namespace brevanta {

/// A running engine with an overlay canvas.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        screen.Add<Canvas>();
        Frames();
    }

    /// A rectangle that catches the pointer, centred on a point of the screen.
    static Object& Panel(Object& parent, std::string name, Vec2 center, Vec2 size = {100, 100}) {
        Object& panel = parent.AddChild(std::move(name));
        panel.SetSize(size);
        panel.SetPosition(center);
        panel.Add<Image>().catchesPointer = true;
        return panel;
    }

    /// An action that adds `what` to what was heard.
    auto Note(std::string what) {
        return [this, what](const auto&...) { heard += (heard.empty() ? "" : " ") + what; };
    }

    /// What was heard since the last call.
    std::string Heard() { return std::exchange(heard, {}); }

    Object& screen = Object::Create("Screen");
    std::string heard;
};

}  // namespace brevanta
