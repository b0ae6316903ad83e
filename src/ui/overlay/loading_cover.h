#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/base/event.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"

namespace brevanta {

/// The full-screen picture under which one scene gives way to the next. It takes the pointer from the moment
/// it is asked to show until it has faded out again.
class LoadingCover : public Component {
public:
    static constexpr float kFadeSeconds = 0.66f;

    /// Fades in, completes every tween, and loads the scene; the cover then hides by itself. The first
    /// request wins: until its scene has appeared, further ones are ignored.
    void Show(std::string sceneToLoad, float duration, float delay);
    /// Fades out, beside any fade-out that is running; the pointer is let through once the last has ended.
    /// Ignored while a scene change is under way.
    void Hide(std::string currentScene, float duration, float delay);

    [[nodiscard]] bool IsBlocking() const { return image->catchesPointer; }

    Handle<Image> image;
    /// What is drawn on the cover, and fades with it. Optional.
    Handle<Group> emblem;
    /// The cover has faded out over the room scene, which may now move in.
    Event<> onRoomUncovered;

private:
    enum class Change { None, Covering, Loading };

    void OnCreate() override;

    Tween FadeTo(float alpha, float duration, float delay);
    void Load(const std::string& sceneToLoad);
    void OnSceneChanged(const std::string& name);
    void OnFadedOut(const std::string& currentScene);

    Change change_ = Change::None;
    int fadingOut_ = 0;
    /// The scene that has appeared but has not yet been uncovered.
    std::string awaitingMoveIn_;
};

}  // namespace brevanta
