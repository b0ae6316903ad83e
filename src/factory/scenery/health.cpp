/*
 * Takes damage off an obstacle's points, scales its bar and reports when the points reach zero.
 */
#include "factory/scenery/health.h"

namespace brevanta {

void Health::TakeDamge(int damge, const std::function<void()>& callBack) {
    constexpr double kShownSeconds = 0.25;
    if (_currentHealth > 0) {
        _rootHealth->SetActive(true);
        // A new hit drops the old timer, which would otherwise hide the bar too early.
        StopRoutine(hiding_);
        hiding_ = CallAfter(RealSeconds{kShownSeconds}, [this] { _rootHealth->SetActive(false); });
        _currentHealth -= static_cast<float>(damge);
        _pivotFillTop->SetScale({_currentHealth * _originalScaleX / _maxHealth, _pivotFillTop->Scale().y});
    }
    if (callBack && _currentHealth == 0) callBack();
}

}  // namespace brevanta
