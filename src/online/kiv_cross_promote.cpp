/*
 * Builds a list of advertised games from the remote settings and shows one at a time in a panel.
 * Settings that are there at creation are read at once; otherwise an update triggers the reading,
 * and a completed fetch repeats it. Each reading makes new game records and starts their picture
 * downloads, so the panel can open before its picture has come and is adjusted when it does.
 */
#include "online/kiv_cross_promote.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "online/pictures.h"
#include "online/plain_text.h"
#include "platform/link_opener.h"
#include "platform/remote_settings.h"

namespace brevanta {
namespace {

constexpr std::string_view kGamesKey = "CrossPromote";
constexpr float kPictureHeight = 1080;
constexpr float kWidePictureLimit = 1920;
constexpr float kTallPictureLimit = 607.5f;
constexpr float kPortraitButtonScale = 0.8f;

// Number 3 reads "Game3Title", "Game3Desc", "Game3ImageUrl" and "Game3StoreUrl".
CrossPromoteGameData ReadGame(int number) {
    const auto read = [number](std::string_view field) {
        return Current<RemoteSettings>().GetString(fmt::format("Game{}{}", number, field), "");
    };
    return {read("Title"), read("Desc"), read("ImageUrl"), read("StoreUrl")};
}

}  // namespace

float PromotedPictureScale(Vec2 picture, float canvasWidth) {
    const float limit = picture.x > picture.y ? kWidePictureLimit : kTallPictureLimit;
    // For 16:9 pictures the two sides meet at the limit: one of 1080 by 1920 gets 607.5 / 1080 =
    // 0.5625 by width and 1080 / 1920 = 0.5625 by height. A square picture is treated as a tall
    // one.
    return canvasWidth < limit ? canvasWidth / picture.x : kPictureHeight / picture.y;
}

void KivCrossPromote::Show(int index) {
    showingGameData = nullptr;
    if (maxPromote <= 0 || index > maxPromote) return;
    // An index counts places in the list, not the numbers in the settings. With three games, calls
    // below 1 give places 0, 1, 2 and then 0 again.
    showingGameData = crossPromoteGameDatas[index < 1 ? currentPromote++ % maxPromote : index - 1];
    popup->SetActive(true);
    ShowPlainText(*titleText, showingGameData->title);
    ShowPlainText(*descText, showingGameData->desc);
    ResizeImage();
}

void KivCrossPromote::Hide() {
    showingGameData = nullptr;
    popup->SetActive(false);
}

void KivCrossPromote::GotoGame() {
    if (showingGameData) Current<LinkOpener>().Open(showingGameData->storeUrl);
    Hide();
}

KivCrossPromote::Game KivCrossPromote::GetRandomCrossPromoteGameData() const {
    const int count = static_cast<int>(crossPromoteGameDatas.size());
    return count == 0 ? nullptr : crossPromoteGameDatas[Current<Random>().Int(0, count)];
}

void KivCrossPromote::OnInstanceCreate() {
    RemoteSettings& settings = Current<RemoteSettings>();
    crossPromoteGameId = settings.GetString(kGamesKey, DefaultCrossPromoteGameId);
    Ready = settings.HasValues();
    if (Ready) return HandleRemoteSettings();
    settings.updated.Add(*this, [this] { HandleRemoteSettings(); });
}

void KivCrossPromote::OnStart() {
    Current<RemoteSettings>().fetchCompleted.Add(*this, [this] { HandleRemoteSettings(); });
    const Vec2 screen = popup->Size();
    if (screen.x >= screen.y) return;
    playButton->SetScale(kPortraitButtonScale);
    closeButton->SetScale(kPortraitButtonScale);
}

void KivCrossPromote::HandleRemoteSettings() {
    crossPromoteGameId = Current<RemoteSettings>().GetString(kGamesKey, DefaultCrossPromoteGameId);
    maxPromote = 0;
    if (!crossPromoteGameId.empty()) crossPromoteGameDatas.clear();
    for (const std::string& part : SplitAt(crossPromoteGameId, ',')) {
        const std::optional<int> number = ParseInteger(part);
        if (!number) continue;
        const Game game = std::make_shared<CrossPromoteGameData>(ReadGame(*number));
        // A game with neither address is not counted. With "3,x,7" and nothing set for 3, game 7
        // is the one that Show(1) opens.
        if (game->imageUrl.empty() && game->storeUrl.empty()) continue;
        crossPromoteGameDatas.push_back(game);
        StartRoutine(GetTexture(game));
        ++maxPromote;
    }
}

Routine KivCrossPromote::GetTexture(const Game& game) {
    // The callback holds its own share of the game, so the picture may arrive after the list was
    // rebuilt. The panel is redrawn only for the game on show.
    return DownloadPicture(game->imageUrl, [this, game](SpriteRef picture) {
        game->sprite = std::move(picture);
        if (game == showingGameData) ResizeImage();
    });
}

void KivCrossPromote::ResizeImage() {
    const SpriteRef& picture = showingGameData->sprite;
    missingImage->SetActive(!picture);
    mainImage->Owner().SetActive(picture != nullptr);
    if (!picture) return;
    mainImage->sprite = picture;
    mainImage->SetNativeSize();
    mainImage->Owner().SetScale(PromotedPictureScale(picture->size, popup->Size().x));
}

}  // namespace brevanta
