#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/single_instance.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

struct CrossPromoteGameData {
    std::string title;
    std::string desc;
    std::string imageUrl;
    std::string storeUrl;
    /// Null until the picture has come.
    SpriteRef sprite = nullptr;
};

/// The scale at which a picture of this size fills the screen's height, or the width of a narrow canvas.
[[nodiscard]] float PromotedPictureScale(Vec2 picture, float canvasWidth);

/// The panel that advertises the games which the remote settings name.
class KivCrossPromote : public SingleInstance<KivCrossPromote, Lifespan::Run> {
public:
    using Game = std::shared_ptr<CrossPromoteGameData>;

    /// The game of this number, from 1; below that, each in its turn.
    void Show(int index);
    void Hide();
    void GotoGame();
    /// Null when there is none.
    [[nodiscard]] Game GetRandomCrossPromoteGameData() const;
    [[nodiscard]] const std::string& CrossPromoteGameId() const { return crossPromoteGameId; }

    std::vector<Game> crossPromoteGameDatas;
    std::string DefaultCrossPromoteGameId;
    /// The remote settings were there when the panel was created.
    bool Ready = false;
    /// How many games can be shown.
    int maxPromote = 0;
    Game showingGameData;

    /// Fills the screen.
    Handle<Object> popup;
    Handle<Text> titleText, descText;
    Handle<Image> mainImage;
    /// Stands in for a picture that has not come.
    Handle<Object> missingImage;
    Handle<Object> closeButton, playButton;

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void HandleRemoteSettings();
    Routine GetTexture(const Game& game);
    void ResizeImage();

    std::string crossPromoteGameId;
    int currentPromote = 0;
};

}  // namespace brevanta
