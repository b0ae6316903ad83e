/*
 * Takes the cross promotion panel from remote settings through picture downloads to the link it
 * opens. Launch points the settings at a recording server, restarts and builds the scene. The
 * tests then call Show, run frames so that pictures can arrive, and read the panel's state.
 */
#include "engine/gfx/bitmap.h"
#include "online/kiv_cross_promote.h"
#include "online/recording_server.h"
#include "platform/link_opener.h"
#include "scenes/online/cross_promotion_screen.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

class CrossPromotionTest : public HubTest {
protected:
    /// Game 3 has this picture; game 5 has addresses that are not for the web; game 6 has none.
    void Launch(const std::string& picture) {
        server.Answer(picture);
        // A valid picture, so that following the file address of game 5 would give it a sprite and
        // fail the test.
        const std::filesystem::path local = temporary.Path() / "local.png";
        WriteFile(local, Bitmap(8, 8, kWhite).ToPng());
        WriteFile(folders.services / "remote_settings.json",
                  fmt::format(R"({{"CrossPromote": " +03,,x,5,6", "Game6Title": "Six",
                      "Game3Title": "<b>Three", "Game3ImageUrl": "{0}/3.png", "Game3StoreUrl": "{0}/store",
                      "Game5Title": "Five", "Game5ImageUrl": "file://{1}", "Game5StoreUrl": "file://{1}"}})",
                              server.address, local.string()));
        Restart();
        Build(AddCrossPromotion);
        panel = KivCrossPromote::Instance();
    }
    std::string TitleAfterShowing(int index) {
        panel->Show(index);
        return panel->showingGameData ? panel->titleText->ShownText() : "none";
    }

    RecordingServer server;
    Handle<KivCrossPromote> panel;
};

TEST_F(CrossPromotionTest, ShowsTheGamesInTurnAlsoBeforeTheirPicturesHaveCome) {
    Launch(Bitmap(600, 400, kWhite).ToPng());
    EXPECT_TRUE(panel->Ready);
    // Index 0 takes the next game in turn, and a higher index picks by position: 2 gives Five, 3
    // gives nothing, and the next 0 starts again at Three.
    for (const auto& [index, title] :
         {std::pair{0, "<b>Three"}, {0, "Five"}, {2, "Five"}, {3, "none"}, {0, "<b>Three"}}) {
        EXPECT_EQ(TitleAfterShowing(index), title);
    }
    EXPECT_TRUE(panel->missingImage->IsActive());
    Frames(2);
    EXPECT_FALSE(panel->missingImage->IsActive());
    // The picture is 400 high and fills a height of 1080: 1080 / 400 = 2.7.
    EXPECT_FLOAT_EQ(panel->mainImage->Owner().Scale().x, 2.7f);
    panel->GotoGame();
    EXPECT_EQ(Current<LinkOpener>().LastOpened(), server.address + "/store");
}

TEST_F(CrossPromotionTest, RefusesBadPicturesAndAddressesThatAreNotForTheWeb) {
    // The first picture is a PNG cut off after 40 bytes, the second a whole one that is 3000
    // pixels wide.
    for (const std::string& picture : {Bitmap(8, 8).ToPng().substr(0, 40), Bitmap(3000, 1).ToPng()}) {
        Launch(picture);
        Frames(2);
        for (const auto& game : panel->crossPromoteGameDatas) EXPECT_FALSE(game->sprite);
    }
    panel->Show(2);
    panel->GotoGame();
    EXPECT_EQ(Current<LinkOpener>().LastOpened(), "");
}

TEST(PromotedPictureTest, FillsTheHeightUnlessTheCanvasIsTooNarrow) {
    // Filling the height would take 2.7 and make the picture 1620 wide, so the width of 1080
    // decides: 1080 / 600 = 1.8. The next picture is only 540 wide at 1080 / 800 = 1.35 and fits.
    EXPECT_FLOAT_EQ(PromotedPictureScale({600, 400}, 1080), 1.8f);
    EXPECT_FLOAT_EQ(PromotedPictureScale({400, 800}, 1080), 1.35f);
}

}  // namespace
}  // namespace brevanta
