#pragma once

#include <filesystem>
#include <optional>

#include "platform/app_store.h"
#include "platform/stand_ins/service_mode.h"

namespace brevanta {

/// An app store that charges nothing, with the titles and prices of data/test_store.json. A purchase stays in
/// its file until the game confirms it. A screen shows what `Offered` says and passes on the player's answer.
class TestStore final : public AppStore {
public:
    TestStore(std::filesystem::path file, ServiceMode startMode);

    void Initialize(const std::vector<ProductDefinition>& catalogue) override;
    [[nodiscard]] const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPurchase(std::string_view transactionId) override;

    /// The product that waits for the player's answer.
    [[nodiscard]] const std::optional<Product>& Offered() const { return offered_; }
    void Buy();
    void Cancel();

    [[nodiscard]] const std::vector<Purchase>& Unfinished() const { return unfinished_; }

    ServiceMode mode;

private:
    void Fail(const Product& product, PurchaseFailure reason);
    bool Save() const;

    std::filesystem::path file_;
    std::vector<Product> products_;
    std::optional<Product> offered_;
    std::vector<Purchase> unfinished_;
    int sales_ = 0;
};

}  // namespace brevanta
