/*
 * Declares the builders of two order popups, each wired to the object passed in.
 */
#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

class ExtraOrders;
class OrderDeadline;

void AddExtraOrdersPopup(const FactoryStage& stage, ExtraOrders& extraOrders);
void AddOrderExpiredPopup(const FactoryStage& stage, OrderDeadline& deadline);

}  // namespace brevanta
