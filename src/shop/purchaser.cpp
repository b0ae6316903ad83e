/*
 * Takes purchases from the app store's event to their confirmation. The event only queues a
 * purchase in held_; each update then tries the queue, and a purchase leaves it once
 * ProcessPurchase has recorded it and run its grant. Its transaction id waits in unsaved_ until
 * both saves succeed, and only then is the store told. The order matters: confirming before the
 * save could lose a paid purchase if the game stopped in between.
 */
#include "shop/purchaser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/analytics/my_appmetrica.h"
#include "core/service_center.h"
#include "platform/analytics.h"

namespace brevanta {
namespace {

// Both Catalogue and IsSold read this list. A product left out is neither offered to the store nor
// held back until its grant is registered.
constexpr std::array kConsumables{
    Purchaser::kProductIDPack1,        Purchaser::kProductIDPack2,        Purchaser::kProductIDPack3,
    Purchaser::kProductIDPackMost,     Purchaser::kProductIDPackBest,     Purchaser::kProductIDPackStarter,
    Purchaser::kProductIDPackSpecial,  Purchaser::kProductIDPackStarter1, Purchaser::kProductIDPackStarter2,
    Purchaser::kProductIDPackSpecial1, Purchaser::kProductIDPackSpecial2, Purchaser::kProductIDRemoveAds};

/// Far more than can be unconfirmed at one time.
constexpr std::size_t kRememberedPurchases = 64;
constexpr RealSeconds kSaveRetryDelay{5};

bool IsSold(const std::string& id) {
    return id == Purchaser::kProductIDSubscription || std::ranges::count(kConsumables, id) > 0;
}

bool WasGranted(const Purchase& paid) {
    return std::ranges::count(Player().grantedPurchases, paid.transactionId) > 0;
}

// The newest id goes to the end and the oldest falls out, so the 65th purchase pushes out the
// first.
void RememberAsGranted(const Purchase& paid) {
    std::vector<std::string>& granted = Player().grantedPurchases;
    granted.push_back(paid.transactionId);
    if (granted.size() > kRememberedPurchases) granted.erase(granted.begin());
}

void ReportPayment(const Product& product) {
    if (product.id == Purchaser::kProductIDConsumable || product.id == Purchaser::kProductIDNonConsumable)
        return;
    const bool isSubscription = product.id == Purchaser::kProductIDSubscription;
    // A subscription is left out of the attribution log but still goes to the payment log below,
    // under a fixed name.
    if (!isSubscription) Current<Attribution>().LogPurchase(product.localizedPrice, product.isoCurrencyCode);
    MyAppmetrica::Instance()->LogPayment(isSubscription ? "subscription" : product.id,
                                         product.isoCurrencyCode, product.localizedPrice, "buy_currency");
}

}  // namespace

std::vector<ProductDefinition> Purchaser::Catalogue() {
    std::vector<ProductDefinition> catalogue;
    for (const char* id : kConsumables) catalogue.push_back({id});
    catalogue.push_back({kProductIDSubscription, ProductDefinition::Type::Subscription});
    return catalogue;
}

void Purchaser::SetGrant(std::string productId, const Tracked& owner, std::function<void()> grant) {
    // A later call for the same product replaces the earlier owner and grant.
    grants_[std::move(productId)] = {owner, std::move(grant)};
}

void Purchaser::InitializePurchasing() {
    if (!IsInitialized()) Current<AppStore>().Initialize(Catalogue());
}

void Purchaser::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) return;
    AppStore& store = Current<AppStore>();
    const Product* product = store.FindProduct(productId);
    if (product && product->availableToPurchase) store.InitiatePurchase(productId);
}

void Purchaser::RestorePurchases() {
    Log::Info("RestorePurchases started ...");
    if (IsInitialized()) Current<AppStore>().RestoreTransactions();
}

std::string Purchaser::GetProductPrice(std::string_view productId) const {
    Log::Info("Try to get IAP product localized price. This is safe work.");
    // The store is asked for a product only after it has initialized; until then the price is
    // empty, as it is for an unknown product.
    const Product* product = IsInitialized() ? Current<AppStore>().FindProduct(productId) : nullptr;
    if (!product || product->localizedPrice.empty()) {
        Log::Info("End get IAP product localized price 2. This is safe work.");
        return {};
    }
    Log::Info("Success get IAP product localized price. This is safe work.");
    return product->localizedPrice;
}

void Purchaser::OnInstanceCreate() {
    AppStore& store = Current<AppStore>();
    store.initialized.Add(*this, [this] { isInitialized_ = true; });
    store.initializeFailed.Add(*this, OnInitializeFailed);
    // Nothing is granted here, because the grant may not be registered yet. OnUpdate tries again
    // until it is.
    store.purchased.Add(*this, [this](const Purchase& paid) { held_.push_back(paid); });
    store.purchaseDeferred.Add(
        *this, [](const Product& product) { Log::Info("Purchase deferred: {}", product.id); });
}

void Purchaser::OnUpdate() {
    // The predicate does the granting itself, and returning true is what takes the purchase out of
    // the queue. Saving once afterwards covers all that were granted in this update.
    if (std::erase_if(held_, [this](const Purchase& paid) { return ProcessPurchase(paid); }) > 0)
        SaveAndConfirm();
}

// Only logs. isInitialized_ stays as it was, so after a failed first attempt buying and restoring
// do nothing.
void Purchaser::OnInitializeFailed(AppStore::InitializeFailure reason) {
    Log::Info("Billing failed to initialize!");
    switch (reason) {
        case AppStore::InitializeFailure::PurchasingUnavailable: return Log::Info("Billing disabled!");
        case AppStore::InitializeFailure::NoProductsAvailable:
            return Log::Info("No products available for purchase!");
        case AppStore::InitializeFailure::AppNotKnown:
            return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
    }
}

bool Purchaser::ProcessPurchase(const Purchase& paid) {
    const std::string& id = paid.product.id;
    const auto grant = grants_.find(id);
    // An owner that no longer exists counts as no grant, since its callback may capture it.
    const bool canGrant = grant != grants_.end() && grant->second.owner;
    // A sold product waits for its grant. An id that is not sold has none to wait for, so it goes
    // on to be recorded and confirmed instead of staying queued.
    if (!canGrant && IsSold(id)) return false;

    const bool isNew = !WasGranted(paid);
    if (isNew) {
        ReportPayment(paid.product);
        // Recorded in the same update as the grant below, before SaveAndConfirm runs, so the save
        // holds both.
        RememberAsGranted(paid);
    }
    // Removing advertisements sets a preference, so the record cannot vouch for it; and twice does no harm.
    if (canGrant && (isNew || id == kProductIDRemoveAds)) Guarded("a purchase's grant", grant->second.give);
    // A purchase that was granted before is queued too: the store has reported it again and still
    // needs its confirmation.
    unsaved_.push_back(paid.transactionId);
    return true;
}

void Purchaser::SaveAndConfirm() {
    // A new purchase can arrive while a retry is pending. This attempt takes over from it, so two
    // retries never run side by side.
    StopRoutine(nextSave_);
    ServiceCenter& hub = *ServiceCenter::Instance();
    // Both copies, for the next start may take either. The preferences are written with the backup.
    if (!hub.SavePlanB() || !hub.Save()) {
        // unsaved_ is left untouched, so the retry confirms these transactions together with those
        // added meanwhile.
        nextSave_ = CallAfter(kSaveRetryDelay, [this] { SaveAndConfirm(); });
        return;
    }
    // The list is emptied before the first confirmation, so a later save does not confirm the same
    // ids again.
    for (const std::string& transaction : std::exchange(unsaved_, {}))
        Current<AppStore>().ConfirmPurchase(transaction);
}

}  // namespace brevanta
