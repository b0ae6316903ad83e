#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons.h"
#include "platform/app_store.h"

namespace brevanta {

/// The game's only contact with the app store: it starts purchases, tells prices, and hands what has been
/// paid for to whoever grants it.
///
/// A purchase is held until its grant is there, then granted, saved, and only then confirmed to the store.
/// Its id is saved in the player record together with the grant, so one that the store reports again is not
/// granted twice.
class Purchaser : public MySingleton<Purchaser> {
public:
    static constexpr const char* kProductIDPack1 = "com.qolmira.brevanta.pack1";
    static constexpr const char* kProductIDPack2 = "com.qolmira.brevanta.pack2";
    static constexpr const char* kProductIDPack3 = "com.qolmira.brevanta.pack3";
    static constexpr const char* kProductIDPackMost = "com.qolmira.brevanta.packmost";
    static constexpr const char* kProductIDPackBest = "com.qolmira.brevanta.packbest";
    static constexpr const char* kProductIDPackStarter = "com.qolmira.brevanta.packstarter";
    static constexpr const char* kProductIDPackSpecial = "com.qolmira.brevanta.packspecial";
    static constexpr const char* kProductIDPackStarter1 = "com.qolmira.brevanta.packstarter1";
    static constexpr const char* kProductIDPackStarter2 = "com.qolmira.brevanta.packstarter2";
    static constexpr const char* kProductIDPackSpecial1 = "com.qolmira.brevanta.packspecial1";
    static constexpr const char* kProductIDPackSpecial2 = "com.qolmira.brevanta.packspecial2";
    static constexpr const char* kProductIDRemoveAds = "com.qolmira.brevanta.removeads";
    static constexpr const char* kProductIDSubscription = "mi.subscription";
    // These two are not sold.
    static constexpr const char* kProductIDConsumable = "consumable";
    static constexpr const char* kProductIDNonConsumable = "nonconsumable";

    /// All that is sold.
    [[nodiscard]] static std::vector<ProductDefinition> Catalogue();

    /// Says what a product gives, for as long as `owner` exists, active or not; `grant` may capture it. Call
    /// it from the scene's builder. The grant must have changed the record by the time it returns, and must
    /// work for a popup that has never been opened: the purchase may be from an earlier run.
    void SetGrant(std::string productId, const Tracked& owner, std::function<void()> grant);

    void InitializePurchasing();
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }

    /// What the buy buttons call.
    void purchase(std::string_view id) { BuyProductID(id); }
    /// Does nothing when the store is not there or does not offer the product.
    void BuyProductID(std::string_view productId);
    void BuyConsumable() { BuyProductID(kProductIDConsumable); }
    void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
    void BuySubscription() { BuyProductID(kProductIDSubscription); }
    void RestorePurchases();

    /// The store's price text; empty when there is none.
    [[nodiscard]] std::string GetProductPrice(std::string_view productId) const;

private:
    struct Grant {
        Handle<const Tracked> owner;
        std::function<void()> give;
    };

    void OnInstanceCreate() override;
    void OnStart() override { InitializePurchasing(); }
    void OnUpdate() override;

    static void OnInitializeFailed(AppStore::InitializeFailure reason);
    /// False when the purchase has to wait for its grant.
    bool ProcessPurchase(const Purchase& paid);
    void SaveAndConfirm();

    bool isInitialized_ = false;
    std::map<std::string, Grant, std::less<>> grants_;
    /// Paid for, and not yet granted.
    std::vector<Purchase> held_;
    /// The transactions that are granted, and not yet saved.
    std::vector<std::string> unsaved_;
    RoutineId nextSave_;
};

}  // namespace brevanta
