#pragma once

#include "scenes/factory/factory_scene.h"
#include "ui/kit/style.h"

namespace brevanta {

class BoosterCard;
class ShopPopup;
struct Pack;

/// The shop, with its entries on the factory's screen.
void AddShop(const FactoryStage& stage);

/// Of each of the shop's tabs.
inline constexpr Vec2 kShopTabSize{1400, 640};

// These fill `content`, which is of that size.
void AddBoosterTab(const FactoryStage& stage, ShopPopup& shop, Object& content);
void AddBankTab(const FactoryStage& stage, ShopPopup& shop, Object& content);

/// Gives `card` a booster's square picture, with its multiplier and duration on it.
BoosterCard& AddBoosterFace(Object& card, const kit::Place& picture);
/// A row of a pack's boosters, each over its count. They are as large as the row's height allows.
Object& AddPackBoosters(Object& parent, std::string name, const Pack& pack, const kit::Place& place,
                        float spacing);

}  // namespace brevanta
