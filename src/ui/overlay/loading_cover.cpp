#include "ui/overlay/loading_cover.h"

#include "core/scene_names.h"
#include "engine/base/log.h"
#include "engine/gfx/atlas.h"
#include "engine/scene/scenes.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {

void LoadingCover::Show(std::string sceneToLoad, float duration, float delay) {
    if (change_ != Change::None) return;
    change_ = Change::Covering;
    image->catchesPointer = true;
    // A fade-out that ran on would let the pointer through again.
    Current<Tweens>().Stop(*image);
    FadeTo(1, duration, delay).SetEase(Ease::OutQuint).OnComplete([this, name = std::move(sceneToLoad)] {
        Load(name);
    });
}

void LoadingCover::Hide(std::string currentScene, float duration, float delay) {
    if (change_ != Change::None) return;
    ++fadingOut_;
    FadeTo(0, duration, delay)
        .SetEase(Ease::InQuint)
        .OnComplete([this, name = std::move(currentScene)] { OnFadedOut(name); })
        .OnStop([this] { --fadingOut_; });
}

void LoadingCover::OnCreate() {
    Current<Scenes>().changed.Add(*this, [this](const std::string& name) { OnSceneChanged(name); });
}

Tween LoadingCover::FadeTo(float alpha, float duration, float delay) {
    return Tween::Fade(*image, alpha, duration).SetDelay(delay).OnUpdate([this] {
        if (emblem) emblem->alpha = image->color.a;
    });
}

void LoadingCover::Load(const std::string& sceneToLoad) {
    // The scene is replaced only after this frame. Asking first spares the tweens of a scene that stays.
    if (!Current<Scenes>().Load(sceneToLoad)) {
        change_ = Change::None;
        Hide(awaitingMoveIn_, kFadeSeconds, 0);
        return;
    }
    change_ = Change::Loading;
    Log::Info("Kill all tween...");
    Current<Tweens>().CompleteAll();
    Log::Info("Unload unuse assets...");
    Current<Atlases>().ReleaseUnused();
    Log::Info("After kill all tween and unload unuse asset, load scene.");
}

void LoadingCover::OnSceneChanged(const std::string& name) {
    if (change_ == Change::Loading) change_ = Change::None;
    awaitingMoveIn_ = name;
    Hide(name, kFadeSeconds, 0);
}

void LoadingCover::OnFadedOut(const std::string& currentScene) {
    // A longer fade-out beside this one still covers the screen. Its own stop action has not run yet.
    if (fadingOut_ == 1) image->catchesPointer = false;
    awaitingMoveIn_.clear();
    if (const Handle<PopupManager> overlay = PopupManager::Instance()) StartRoutine(overlay->MoveInUI());
    if (currentScene == scene::kRoom) onRoomUncovered.Raise();
}

}  // namespace brevanta
