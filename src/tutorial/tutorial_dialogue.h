#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/single_instance.h"
#include "engine/text/text.h"
#include "tutorial/tutorial_hints.h"

namespace brevanta {

/// Max or Lily, speaking in a bubble on the overlay. A line that waits for a tap passes the tutorial's step
/// when the player taps anywhere; any other leaves the highlighted target free to use.
class TutorialDialogue : public SingleInstance<TutorialDialogue> {
public:
    enum class Speaker { Max, Lily };
    /// Where the figure stands, so that it keeps clear of what the step highlights.
    enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };

    struct Line {
        Speaker speaker = Speaker::Max;
        std::string text;
        Corner corner = Corner::BottomLeft;
        bool waitsForTap = false;
        /// Above 0, the line goes after so many seconds, and leaves the screen to a player who is free.
        float hideAfter = 0;
    };

    void Say(const Line& line);
    void Hide();
    /// The tap that ends a line that waits for it.
    void TapToContinue();

    Handle<Object> panel;
    Handle<TutorialEnableChracter> max, lily;
    Handle<Object> bubble;
    Handle<Text> text;
    /// Covers the screen while a line waits for a tap.
    Handle<Object> tapArea;
    /// Its child "TapContinue" is the prompt.
    Handle<EnableAfter> prompt;

private:
    void OnInstanceCreate() override;

    RoutineId hiding_;
};

/// For a step: the dialogue says the line, if there is one by then.
[[nodiscard]] std::function<void()> Says(TutorialDialogue::Line line);

}  // namespace brevanta
