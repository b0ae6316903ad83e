#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace brevanta {

/// A motion that the scene gives an object, for the game to set off without knowing what it looks like.
///
///     badge.Add<AuthoredTween>("NewResult", [](Object& self) { return Tween::Scale(self, 1.2f, 0.1f); });
///
/// Every run begins from the scale, rotation and opacity that the object had when the component started.
/// Disabling it stops a run and puts them back.
class AuthoredTween : public Component {
public:
    /// Makes the tween. It should reach everything through its argument, so that it also serves a clone.
    using Recipe = std::function<Tween(Object&)>;
    enum class Plays { OnRequest, OnEnable };

    AuthoredTween(std::string tweenId, Recipe recipe, Plays plays = Plays::OnRequest);
    AuthoredTween(const AuthoredTween& original);

    /// The one with this id on or below `object`, or null.
    static AuthoredTween* Find(const Object& object, std::string_view id);

    void Restart();
    [[nodiscard]] bool IsPlaying() const { return tween_.IsPlaying(); }

    /// Its tween has this id too.
    std::string id;
    /// For a motion around a fixed place, such as bobbing. Otherwise a run begins wherever the object is.
    bool restoresPosition = false;

private:
    struct Rest {
        Vec2 position;
        Vec2 scale;
        float rotation;
        std::optional<float> alpha;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void RememberRest();
    void ReturnToRest();

    Recipe recipe_;
    Plays plays_;
    Tween tween_;
    std::optional<Rest> rest_;
    bool hasStarted_ = false;
};

}  // namespace brevanta
