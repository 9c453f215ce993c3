/*
 * Routes a price to the handler mapped for its class and puts the service into the container.
 * Install maps and initializes the handlers while building the service; Construct gives them their
 * own dependencies later.
 */
#include "game/progression/economy/PurchasesService.h"

#include <stdexcept>

#include "engine/content/Fields.h"

namespace game {

// The null error leaves TryPurchase directly rather than through its task, as neither method is a
// coroutine.
IPriceHandler* PurchasesService::HandlerOf(const std::shared_ptr<IPrice>& price) {
    if (!price) throw std::invalid_argument("a null price cannot be paid");
    return _priceHandlers.For(*price);
}

std::shared_ptr<IPriceStatus> PurchasesService::GetPriceStatus(const std::shared_ptr<IPrice>& price) {
    IPriceHandler* handler = HandlerOf(price);
    return handler ? handler->GetPriceStatus(*price) : nullptr;
}

engine::Task<bool> PurchasesService::TryPurchase(const std::shared_ptr<IPrice>& price) {
    IPriceHandler* handler = HandlerOf(price);
    return handler ? handler->TryPurchase(*price) : engine::Task<bool>::FromResult(false);
}

void PurchasesServiceInstaller::Describe(engine::Fields<PurchasesServiceInstaller>& fields) {
    fields.Field("_priceHandlers", &PurchasesServiceInstaller::_priceHandlers);
    fields.Inject(&PurchasesServiceInstaller::Construct);
}

// An empty, unregistered or duplicate handler throws here, while the service is being built.
void PurchasesServiceInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(std::make_shared<PurchasesService>(builder.Registry(), _priceHandlers))
        .As<IPurchasesService>()
        .AsSelf();
}

void PurchasesServiceInstaller::Construct(engine::Resolver& resolver) {
    // The service shares these same handler objects, so injecting them here reaches the ones it
    // calls.
    for (const auto& handler : _priceHandlers) resolver.Inject(handler);
}

void PurchasesManager::Describe(engine::Fields<PurchasesManager>& fields) {
    fields.Inject(&PurchasesManager::Construct);
}

}  // namespace game
