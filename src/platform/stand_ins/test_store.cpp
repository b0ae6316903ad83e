/*
 * Sells products without money and remembers purchases until the game confirms them.
 * `InitiatePurchase` makes an offer, which `Buy` or `Cancel` settles. A bought product is written
 * to the file before `purchased` is raised, and each `Initialize` that succeeds raises it again
 * until `ConfirmPurchase` removes it, so a purchase survives a game that ends too early.
 */
#include "platform/stand_ins/test_store.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/table.h"
#include "engine/base/tasks.h"
#include "platform/local_table.h"
#include "platform/safe_file.h"

namespace brevanta {
namespace {

constexpr const char* kCurrency = "USD";
// Well below the largest 32-bit integer, about 2.1 billion, which leaves the count room to grow.
constexpr int kMostSales = 1'000'000'000;

Product ReadProduct(std::string id, const Table& entry) {
    return {std::move(id), entry["title"].String(), entry["price"].String(), kCurrency};
}

Purchase ReadPurchase(const Table& entry) {
    // Title and price are kept with the purchase, so it can be restored even if the listing no
    // longer has the product. The keys must match those that `Save` writes.
    return {entry["transaction"].String(), ReadProduct(entry["product"].String(), entry)};
}

}  // namespace

TestStore::TestStore(std::filesystem::path file, ServiceMode startMode)
    : mode(startMode), file_(std::move(file)) {
    ReadLocalTable(file_, [this](const Table& table) {
        unfinished_ = table["unfinished"].ListOf(ReadPurchase);
        sales_ = table["sales"].IntBetween(0, kMostSales);
    });
}

void TestStore::Initialize(const std::vector<ProductDefinition>& catalogue) {
    Current<Tasks>().Post([this, catalogue] {
        if (mode == ServiceMode::Unavailable) {
            return initializeFailed.Raise(InitializeFailure::PurchasingUnavailable);
        }
        const Table listing = Table::Load("data/test_store.json");
        // Makes a second call replace the products instead of doubling them. Wanted ids that the
        // listing lacks are left out.
        products_.clear();
        for (const ProductDefinition& wanted : catalogue) {
            if (const auto entry = listing.Find(wanted.id))
                products_.push_back(ReadProduct(wanted.id, *entry));
        }
        initialized.Raise();
        // Goes through a copy, because a listener may confirm at once and so erase from
        // `unfinished_` during the loop.
        for (const Purchase& purchase : std::vector(unfinished_)) purchased.Raise(purchase);
    });
}

const Product* TestStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    // The pointer holds until the next `Initialize` refills the list, which is why an offer is a
    // copy.
    return found == products_.end() ? nullptr : &*found;
}

void TestStore::InitiatePurchase(std::string_view productId) {
    const Product* product = FindProduct(productId);
    // An unknown product, or a second one while an offer is open, is ignored without an event.
    if (product && !offered_) offered_ = *product;
}

void TestStore::ConfirmPurchase(std::string_view transactionId) {
    const auto isIt = [&](const Purchase& purchase) { return purchase.transactionId == transactionId; };
    if (std::erase_if(unfinished_, isIt) > 0) Save();
}

void TestStore::Buy() {
    // Taking the offer out first means that a second tap finds nothing to buy.
    const std::optional<Product> product = std::exchange(offered_, std::nullopt);
    if (!product) return;
    if (mode != ServiceMode::Working) return Fail(*product, PurchaseFailure::PaymentDeclined);

    // With the time in it, an id is new even when the file, and the count with it, has been lost.
    const Purchase purchase{fmt::format("{}/{}", Current<Clock>().Now().ToString(), ++sales_), *product};
    // Added before saving, since `Save` writes this list, and taken back if that fails. The count
    // is not taken back: after 4 sales a failed fifth uses up number 5, and the next id ends in
    // "/6".
    unfinished_.push_back(purchase);
    if (!Save()) {
        unfinished_.pop_back();
        return Fail(*product, PurchaseFailure::PaymentDeclined);
    }
    Current<Tasks>().Post([this, purchase] { purchased.Raise(purchase); });
}

void TestStore::Cancel() {
    if (const auto product = std::exchange(offered_, std::nullopt))
        Fail(*product, PurchaseFailure::UserCancelled);
}

void TestStore::Fail(const Product& product, PurchaseFailure reason) {
    Current<Tasks>().Post([this, product, reason] { purchaseFailed.Raise(product, reason); });
}

// The ordered kind of JSON keeps the fields as written here instead of sorting them by name.
bool TestStore::Save() const {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const auto& [transaction, product] : unfinished_) {
        list.push_back({{"transaction", transaction},
                        {"product", product.id},
                        {"title", product.title},
                        {"price", product.localizedPrice}});
    }
    try {
        SafeFile(file_).Replace(Json{{"sales", sales_}, {"unfinished", list}}.dump(2));
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("The test store could not keep its purchases: {}", error.what());
        return false;
    }
}

}  // namespace brevanta
