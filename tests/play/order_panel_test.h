#pragma once

#include <string>

#include "core/record/document.h"
#include "core/scene_names.h"
#include "core/service_center.h"
#include "orders/order_panel.h"
#include "play/play_test.h"

namespace brevanta {

/// A factory past its tutorial and without machines, so that materials change only through orders.
class OrderPanelTest : public PlayTest {
protected:
    OrderPanelTest() {
        save.tutorialStep = 1000;
        save.prevRandOrderId = 20;
        // No offer comes between.
        save.offerCount = 1000;
    }

    void Play() {
        StartFrom(ToDocument(save));
        WaitForScene(scene::kFactory);
        game->Wait(1.5);
    }
    void Tap(const std::string& target, double secondsAfter = 0.6) {
        game->Tap(target);
        game->Wait(secondsAfter);
    }
    void QueuePickup(int id, double wood, double coin) {
        FactoryOrderData& order = save.randOrderDatas.emplace_back();
        order.id = id;
        order.coin = coin;
        order.factoryOrderTaskDatas = {{"Decor_1.7", "Decor_1.7", {wood}}};
    }
    static double& Stock() { return Player().material.materials[0]; }

    PlayerData save;
};

}  // namespace brevanta
