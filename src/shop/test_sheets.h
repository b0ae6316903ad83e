#pragma once

#include "engine/scene/component.h"

// The screens of the stand-ins for the advertisement service and the store. They hold no state of the
// service, and sit on an object that is always active.

namespace brevanta {

class Image;
class TestAds;
class TestStore;
class Text;

/// Shows the test advertisement for as long as it plays.
class TestAdSheet : public Component {
public:
    /// Null when the run has another service.
    [[nodiscard]] static TestAds* Service();

    Handle<Object> sheet;
    Handle<Text> statusText;
    Handle<Text> hintText;
    Handle<Image> progress;

private:
    void OnLateUpdate() override;

    int shownSeconds_ = 0;
};

/// Shows the product of the test store that waits for the player's answer.
class TestStoreSheet : public Component {
public:
    /// Null when the run has another store.
    [[nodiscard]] static TestStore* Service();

    Handle<Object> sheet;
    Handle<Text> productText;
    Handle<Text> priceText;

private:
    void OnLateUpdate() override;
};

}  // namespace brevanta
