#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handlers.h"

namespace brevanta {

class Graphic;

/// What the pointer did, in screen pixels.
struct PointerEvent {
    Vec2 position{0, 0};
    /// The movement in this frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// The topmost object under the pointer when it went down.
    Handle<Object> hit{};
    /// The press or drag did not end by the player's letting go.
    bool isCancelled = false;
};

// A component hears the pointer by implementing one of these. Each kind of event goes to the object that was
// hit or else to its nearest parent with a live handler of that kind, and there to all such handlers. Only a
// graphic with `catchesPointer` can be hit.

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// The pointer went down and up over this handler, and no other object's drag came between. After a drag
    /// of the handler's own object, the click comes before the end of the drag.
    virtual void OnClick(const PointerEvent& event) = 0;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPressDown(const PointerEvent& event) = 0;
    /// Follows every `OnPressDown`, wherever the pointer then is, unless the handler is destroyed first.
    virtual void OnPressUp(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame in which the pointer moves, the one of `OnBeginDrag` included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows every `OnBeginDrag`, unless the handler is destroyed first.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Up is positive.
    virtual void OnWheel(float notches) = 0;
};

/// An object that answers the pointer: it has a click, press or drag handler, or a collider that can be
/// pressed.
struct Control {
    Handle<Object> object;
    /// In screen pixels.
    Rect rect;
    /// False for a button that is not interactable.
    bool isEnabled = true;
};

/// Turns the primary pointer into the events of the interface.
class PointerRouter {
public:
    /// How many pixels the pointer moves before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    /// Every graphic that catches the pointer at this point, topmost first.
    [[nodiscard]] std::vector<Graphic*> Raycast(Vec2 screenPoint) const;
    /// Whether the pointer is over any such graphic now.
    [[nodiscard]] bool IsOverInterface() const;

    /// What a tap at this point lands on: the topmost graphic, or else a collider that can be pressed, or
    /// else null.
    [[nodiscard]] Object* HitAt(Vec2 screenPoint) const;
    /// The control that a tap at this point reaches, or null.
    [[nodiscard]] Object* ControlAt(Vec2 screenPoint) const;
    /// Every live control in tree order, whether or not it is covered. Not for every frame.
    [[nodiscard]] std::vector<Control> Controls() const;

    // These reach the live handlers of `target` itself, and not those of its parents.
    static void SendClick(const Object& target, const PointerEvent& event = {});
    static void SendBeginDrag(const Object& target, const PointerEvent& event);
    static void SendDrag(const Object& target, const PointerEvent& event);
    static void SendEndDrag(const Object& target, const PointerEvent& event);

    /// A step of the engine's frame.
    void Route();

private:
    [[nodiscard]] Object* InterfaceAt(Vec2 screenPoint) const;
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    void DismissSwitchedOff();
    [[nodiscard]] PointerEvent Cancellation() const;

    PointerEvent event_;
    Handlers<PressHandler> pressed_;
    Handlers<ClickHandler> clickable_;
    Handlers<DragHandler> draggable_;
    bool isDragging_ = false;
};

}  // namespace brevanta
