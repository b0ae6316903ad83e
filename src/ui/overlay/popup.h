#pragma once

#include <string_view>

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// Shows off one item, with a punch and a sound, and can be dismissed after a second.
class Popup : public Component {
public:
    /// Without a sprite the picture stays as it is.
    void SetItemImage(SpriteRef sprite, std::string_view name);
    /// Shows only a name.
    void SetPopupName(std::string_view name);
    void DeletePopup();
    void WaitToDeletePopup();

    Handle<Image> itemImage;
    Handle<Text> itemName;
    Handle<Button> deleteBtn;
    Event<> eventDeletePopup;

private:
    void OnStart() override;
};

}  // namespace brevanta
