#pragma once

#include <array>

#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// Three closed boxes with coins, gems and a booster in a shuffled order. The first opens for free, and each
/// further one for a video.
class GiftSelectPanel : public Component {
public:
    static constexpr int kBoxCount = 3;
    enum class Gift { Coins = 1, Gems, Booster };

    struct Box {
        Gift gift = Gift::Coins;
        /// The closed box, and the two prices on it.
        Handle<Object> button, freeTag, videoTag;
        /// The open box, and what it shows.
        Handle<Object> contents;
        Handle<Image> picture;
        Handle<Text> title, number, xNumber;
    };

    [[nodiscard]] static double GetCoin() { return 10000; }
    [[nodiscard]] static int GetGem() { return 5; }

    void ShowPopup();
    void ClosePopup();

    /// A tap on a box, counted from 0.
    void OpenGift(int index);
    /// Opens the box and pays what is in it.
    void GetGift(int index);

    std::array<Box, kBoxCount> boxes;
    Handle<Text> hintText;
    int openCount = 0;
    /// The kind of booster, from 1 to 4.
    int booster = 1;

private:
    void Shuffle();
    void SetOpenCount(int count);
    void PayBooster(const Box& box) const;
};

}  // namespace brevanta
