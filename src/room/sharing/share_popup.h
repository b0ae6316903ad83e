#pragma once

#include <string>

#include "core/record/order_data.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// The end of a delivery: a picture of the finished room, the offer to post it, and the way back to the
/// factory. Its object stays active; `popup` is what shows and hides.
class SharePopup : public Component {
public:
    static constexpr int kShareGems = 10;

    void ShowSharePopup(const FactoryOrderData& order);
    /// Leaves for the factory.
    void CloseSharePopup();

    void ShareToFB();
    /// The post has gone through. Only the first of a room is rewarded.
    void RewardShare();

    /// With the address of the room's web page. The share button is offered only when someone listens.
    Event<const std::string&> onShareWanted;

    Handle<Object> popup;
    Handle<Image> roomImage;
    Handle<Text> roomTitleText;
    Handle<Image> customerImage;
    Handle<Text> thanksText;
    Handle<Button> shareButton;

private:
    std::string roomId_;
};

}  // namespace brevanta
