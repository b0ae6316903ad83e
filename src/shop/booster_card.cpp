/*
 * Fills a card with one booster's picture, duration, name and multiplier, and looks pictures up in
 * the booster table; the price or count and the button's action are left to whoever shows the
 * card.
 */
#include "shop/booster_card.h"

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "ui/duration_text.h"

namespace brevanta {

void BoosterCard::Show(const BoosterData& booster) {
    const BoosterKind kind = KindOfBooster(booster.id);
    Owner().name = booster.id;
    image->sprite = GetBoosterSpriteByID(booster.id);
    timer->SetText(ShortDuration(booster.dRemainingSeconds));
    if (title) title->SetText(BoosterName(kind));

    const bool isOutput = kind == BoosterKind::Output;
    // Emptied for the other kinds, or a reused card would keep the last booster's number.
    xNumber->SetText(isOutput || kind == BoosterKind::AutoTap ? fmt::format("x{}", booster.x) : "");
    xNumber->color = Color::Hex(isOutput ? 0xffc400 : 0x0093f5);
    xNumber->outlineColor = Color::Hex(isOutput ? 0x890708 : 0x0d1f8c);
}

SpriteRef GetBoosterSpriteByID(std::string_view id) {
    const Booster* row = Current<BoosterScriptable>().Find(id);
    return row ? row->sprite : nullptr;
}

}  // namespace brevanta
