/*
 * Builds the kit's pointer widgets: a plate or picture becomes the face, and words and icons are
 * laid on it as children. Buttons and tabs pass through one helper that adds the pointer area, the
 * component, its look and its click sound, in that order because the look and the sound need the
 * button. The text field sets up its own face instead. Sizes come from the place given, so the
 * builders expect a real size there, not zero.
 */
#include "ui/kit/buttons.h"

#include <algorithm>

#include "core/sound/button_sound.h"
#include "ui/kit/button_look.h"

namespace brevanta::kit {
namespace {

constexpr float kSidePadding = 18;
constexpr float kIconGap = 8;

/// Keeps its object, an icon, just before the words of a centred text.
class BeforeText : public Component {
public:
    explicit BeforeText(Text& text) : text_(text) {}

private:
    void OnLateUpdate() override {
        // Centre to centre: words 60 wide and an icon 40 wide give (60 + 40) / 2 + 8 = 58. It is
        // measured again at each late update, so the icon follows a price that changes length.
        const float distance = (text_->Layout().bounds.Size().x + Owner().Size().x) / 2 + kIconGap;
        Owner().SetAnchoredPosition(text_->Owner().AnchoredPosition() - Vec2{distance, 0});
    }

    Handle<Text> text_;
};

template <class Kind>
Kind& AddButton(Image& face, SpriteRef greyFace) {
    Object& object = face.Owner();
    face.catchesPointer = true;
    // Adds what the face lacks of the smallest touch, half on each side: 50 by 80 gets 11 at the
    // sides. The height would get -4, but is held at 5, so a button that sinks from under a
    // pointer at its top edge still has it.
    face.pointerMargin = glm::max((kSmallestTouch - object.Size()) / 2.f, Vec2{0, ButtonLook::kSink});
    Kind& button = object.Add<Kind>();
    object.Add<ButtonLook>(button, face, std::move(greyFace));
    button.onClick.Bind(object.Add<ButtonSound>(), &ButtonSound::PlayButtonSound);
    return button;
}

}  // namespace

Button& Pressable(Image& face) {
    return AddButton<Button>(face, nullptr);
}

Button& PlainButton(Object& parent, std::string name, Tint tint, const Place& place) {
    Image& face = Plate(parent, std::move(name), "button_" + NameOf(tint), place);
    return AddButton<Button>(face, LoadSprite("kit/button_grey"));
}

Button& TextButton(Object& parent, std::string name, std::string text, Tint tint, const Place& place) {
    Button& button = PlainButton(parent, std::move(name), tint, place);
    const Vec2 room = place.size - Vec2{2 * kSidePadding, 2 * kAboveLip};
    Caption(button.Owner(), "Text", std::move(text), {{0, kAboveLip}, room},
            {std::min(place.size.y * 0.42f, 44.f)});
    return button;
}

Button& IconButton(Object& parent, std::string name, std::string_view icon, Tint tint, const Place& place,
                   std::string caption) {
    Button& button = PlainButton(parent, std::move(name), tint, place);
    // A caption takes the lower edge, so the icon moves up from 4 to 10 to make room.
    const float lift = caption.empty() ? kAboveLip - 1 : 2 * kAboveLip;
    Picture(button.Owner(), "Icon", IconPath(icon), {{0, lift}, place.size * 0.72f});
    if (!caption.empty()) {
        // Centred 8 above the lower edge and 36 high, it reaches from 26 above that edge to 10
        // below it.
        Caption(button.Owner(), "Text", std::move(caption), {{0, 8}, {place.size.x + 36, 36}, kBottom}, {27});
    }
    return button;
}

PriceButtonParts PriceButton(Object& parent, std::string name, std::string word, std::string_view icon,
                             Tint tint, const Place& place) {
    Button& button = PlainButton(parent, std::move(name), tint, place);
    Object& object = button.Owner();
    const bool hasWord = !word.empty();
    const float line = hasWord ? place.size.y * 0.42f : std::min(place.size.y * 0.62f, 60.f);
    // With a word, a button 100 high has a price line of 42 centred at about -11, and the word
    // above it at about 25. Without one the line is 60, centred at 5.
    const float lineY = hasWord ? kAboveLip - line * 0.38f : kAboveLip;
    const float width = place.size.x - 2 * kSidePadding;

    // Moved right by half of the icon and gap, so that icon and price together look centred. It is
    // added before the icon because callers rely on it being the first child.
    Text& price = Caption(object, "Text", "",
                          {{(line + kIconGap) / 2, lineY}, {width - line - kIconGap, line}}, {line * 0.72f});
    Picture(object, "Icon", IconPath(icon), {.size = {line, line}}).Owner().Add<BeforeText>(price);
    if (hasWord) {
        Caption(object, "Word", std::move(word),
                {{0, lineY + line * 0.86f}, {place.size.x - 2 * kSidePadding, line}},
                {std::max(line * 0.56f, kSmallestText)});
    }
    return {button, price};
}

void ShowPriceIcon(Text& price, bool shown) {
    Object& text = price.Owner();
    Object* icon = text.Parent() ? text.Parent()->Find("Icon") : nullptr;
    // The shift below is added to the current position, so a repeated call must stop here or the
    // price would creep sideways.
    if (!icon || icon->IsActive() == shown) return;
    icon->SetActive(shown);
    const float shift = (icon->Size().x + kIconGap) / 2;
    text.SetAnchoredPosition(text.AnchoredPosition() + Vec2{shown ? shift : -shift, 0});
}

Toggle& Tab(Object& parent, std::string name, std::string text, const Place& place, bool isOn) {
    Image& face = Plate(parent, std::move(name), "tab_off", place);
    Toggle& tab = AddButton<Toggle>(face, nullptr);
    // The first tab gives the bar its group and later ones find it there.
    tab.group = parent.Get<ToggleGroup>() ? *parent.Get<ToggleGroup>() : parent.Add<ToggleGroup>();
    tab.onChanged.Bind([face = Handle<Image>(face)](bool on) {
        face->sprite = LoadSprite(on ? "kit/tab_on" : "kit/tab_off");
    });
    // Comes after the group and the handler are in place, so that a tab that starts on can use
    // both.
    tab.SetOn(isOn);
    Label(tab.Owner(), "Text", std::move(text), {{0, 3}, place.size - Vec2{2 * kSidePadding, 12}}, {34});
    return tab;
}

TextInput& Field(Object& parent, std::string name, std::string placeholder, const Place& place) {
    Image& face = Plate(parent, std::move(name), "field", place);
    face.catchesPointer = true;
    Object& object = face.Owner();
    const Place inside{.size = place.size - Vec2{48, 16}};
    Text& hint =
        Label(object, "Placeholder", std::move(placeholder), inside, {34, kLeft, kSoftInk.WithAlpha(0.6f)});
    TextInput& input = object.Add<TextInput>(Label(object, "Text", "", inside, {34, kLeft}));
    input.placeholder = hint.Owner();
    return input;
}

}  // namespace brevanta::kit
