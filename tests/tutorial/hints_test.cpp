/*
 * Checks on the virtual clock when the tutorial's hints show and hide: the hand at a claim button,
 * the prompt to tap in a dialogue, and the collect hint that is shared through Instance. The
 * fixture makes its objects inside Build, so the hint has its handles before it comes to life.
 */
#include "engine/gfx/canvas.h"
#include "support/hub_test.h"
#include "tutorial/tutorial_hints.h"

namespace brevanta {
namespace {

/// A claim button and its hand.
class HintsTest : public HubTest {
protected:
    HintsTest() {
        Build([this] {
            Object& screen = Object::Create("Screen").Add<Canvas>().Owner();
            claim = screen.AddChild("Claim").Add<Button>();
            claim->SetInteractable(false);
            hand = screen.AddChild("Hand");
            hand->SetActive(false);
            TutorialOrderClaimHint& hint = screen.Add<TutorialOrderClaimHint>();
            hint.claimButton = claim;
            hint.tutorialHand = hand;
        });
        Frames();
    }

    Handle<Button> claim;
    Handle<Object> hand;
};

TEST_F(HintsTest, TheClaimHandComesFiveSecondsAfterTheButtonCanBeUsedAndGoesAtOnce) {
    // Longer than the delay, so a count that ran while the button is unusable would show the hand
    // here.
    Wait(6);
    EXPECT_FALSE(hand->IsActive());
    claim->SetInteractable(true);
    Wait(4.9);
    EXPECT_FALSE(hand->IsActive());
    Wait(0.2);
    EXPECT_TRUE(hand->IsActive());

    claim->SetInteractable(false);
    Frames();
    EXPECT_FALSE(hand->IsActive());
    // The count starts afresh: the seconds from before the button was turned off do not add to
    // this one.
    claim->SetInteractable(true);
    Wait(1);
    EXPECT_FALSE(hand->IsActive());
}

TEST_F(HintsTest, ThePromptToTapComesAfterItsTimeUnlessItsDialogueWasHiddenMeanwhile) {
    Object* shown = nullptr;
    Object* hidden = nullptr;
    Build([&] {
        for (Object** dialogue : {&shown, &hidden}) {
            *dialogue = &Object::Create("Dialogue");
            (*dialogue)->AddChild("TapContinue").SetActive(false);
            (*dialogue)->Add<EnableAfter>();
        }
    });
    Wait(1);
    hidden->SetActive(false);
    Wait(1.1);
    EXPECT_TRUE(shown->Find("TapContinue")->IsActive());
    // 2.1 seconds have passed since the dialogue was built, but showing it again does not bring up
    // the prompt that it missed.
    hidden->SetActive(true);
    EXPECT_FALSE(hidden->Find("TapContinue")->IsActive());
}

TEST_F(HintsTest, TheFirstCollectHintIsTheOneTheMachinesAskUntilItIsGone) {
    Object* first = nullptr;
    Build([&] {
        first = &Object::Create("First");
        first->Add<TutorialCollectMaterialHint>();
        Object::Create("Second").Add<TutorialCollectMaterialHint>();
    });
    Frames();
    EXPECT_EQ(&TutorialCollectMaterialHint::Instance()->Owner(), first);
    first->Destroy();
    Frames();
    // The second hint still exists, yet it does not take the place of the first.
    EXPECT_FALSE(TutorialCollectMaterialHint::Instance());
}

}  // namespace
}  // namespace brevanta
