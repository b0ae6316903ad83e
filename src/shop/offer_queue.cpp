/*
 * Holds callbacks in a queue and runs the front one once the screen has stayed free for
 * `kOfferPause`. Requests enter through `WhenScreenIsFree`; the per-frame update discards those
 * whose owner is gone.
 */
#include "shop/offer_queue.h"

#include <algorithm>
#include <deque>

#include "core/singletons.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "tutorial/tutorial.h"
#include "ui/overlay/modal.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

class OfferQueue : public MySingleton<OfferQueue> {
public:
    struct Turn {
        Handle<const Tracked> owner;
        std::function<void()> show;
    };

    std::deque<Turn> turns;

private:
    void OnUpdate() override {
        std::erase_if(turns, [](const Turn& turn) { return !turn.owner; });
        // An empty queue resets the count, so reaching the pause proves that `front()` exists.
        // With frames of 0.2 s, the third (0.6) passes 0.5.
        freeSeconds_ = !turns.empty() && IsScreenFree() ? freeSeconds_ + Current<Clock>().Delta() : 0;
        if (freeSeconds_ < kOfferPause || Current<Input>().Primary().isHeld) return;

        freeSeconds_ = 0;
        // Taken out before the call, because `show` may queue again and change the deque.
        const Turn next = std::move(turns.front());
        turns.pop_front();
        next.show();
    }

    float freeSeconds_ = 0;
};

}  // namespace

bool IsScreenFree() {
    const Handle<PopupManager> overlay = PopupManager::Instance();
    const bool isCovered = overlay && overlay->loadingCover->IsBlocking();
    return tutorial::IsDone() && !isCovered && !Modal::IsAnyOpen();
}

void WhenScreenIsFree(const Tracked& owner, std::function<void()> show) {
    auto& turns = OfferQueue::Instance()->turns;
    const auto place = std::ranges::find_if(turns, [&](const auto& turn) { return turn.owner == &owner; });
    if (place == turns.end()) {
        turns.push_back({owner, std::move(show)});
    } else {
        place->show = std::move(show);
    }
}

}  // namespace brevanta
