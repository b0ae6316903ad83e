#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace brevanta {

/// What the game tells the store about a thing that it sells.
struct ProductDefinition {
    enum class Type { Consumable, Subscription };

    std::string id;
    Type type = Type::Consumable;
};

/// What the store says about it.
struct Product {
    std::string id;
    std::string title;
    /// As the player reads it: "$0.99".
    std::string localizedPrice;
    std::string isoCurrencyCode;
    bool availableToPurchase = true;
};

/// A product that has been paid for.
struct Purchase {
    /// No other purchase has the same.
    std::string transactionId;
    Product product;
};

/// The app store. No event is raised from within a call: they all come in later frames.
class AppStore {
public:
    enum class InitializeFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailure { UserCancelled, PaymentDeclined };

    virtual ~AppStore() = default;

    /// Ends in `initialized` or `initializeFailed`.
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue) = 0;
    /// Null for a product that the store does not know, and before it is initialised.
    [[nodiscard]] virtual const Product* FindProduct(std::string_view id) const = 0;

    /// Opens the store's own sheet. Ends in `purchased`, `purchaseFailed` or `purchaseDeferred`.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Until the game calls this, the store reports the purchase again after every initialisation.
    virtual void ConfirmPurchase(std::string_view transactionId) = 0;
    /// Only some stores have to be asked for earlier purchases.
    virtual void RestoreTransactions() {}

    Event<> initialized;
    Event<InitializeFailure> initializeFailed;
    Event<const Purchase&> purchased;
    Event<const Product&, PurchaseFailure> purchaseFailed;
    /// It waits for someone else's approval.
    Event<const Product&> purchaseDeferred;
};

}  // namespace brevanta
