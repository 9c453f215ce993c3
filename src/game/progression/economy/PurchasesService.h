#pragma once

#include <memory>
#include <vector>

#include "engine/injection/Container.h"
#include "game/progression/economy/HandlerMap.h"
#include "game/progression/economy/Prices.h"

namespace game {

class IPurchasesService {
public:
    virtual ~IPurchasesService() = default;
    virtual std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) = 0;
    virtual engine::Task<bool> TryPurchase(const std::shared_ptr<IPrice>& price) = 0;
};

// Pays each price through the handler of its class. A price that no handler serves is not paid (false, or a null
// status); a null price is an error.
class PurchasesService : public IPurchasesService {
public:
    PurchasesService(const engine::ClassRegistry& registry, const std::vector<std::shared_ptr<IPriceHandler>>& handlers)
        : _priceHandlers(registry, handlers, "the purchases service") {}

    std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) override;
    engine::Task<bool> TryPurchase(const std::shared_ptr<IPrice>& price) override;

private:
    IPriceHandler* HandlerOf(const std::shared_ptr<IPrice>& price);

    HandlerMap<IPriceHandler> _priceHandlers;
};

// Builds one PurchasesService over the authored handlers and registers it as IPurchasesService and as itself; once
// the container stands, injects each handler in list order.
class PurchasesServiceInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<PurchasesServiceInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::vector<std::shared_ptr<IPriceHandler>> _priceHandlers;

private:
    void Construct(engine::Resolver& resolver);
};

// What the game buys through.
class PurchasesManager {
public:
    static void Describe(engine::Fields<PurchasesManager>& fields);

    std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) {
        return _purchasesService->GetPriceStatus(price);
    }
    engine::Task<bool> TryPurchase(const std::shared_ptr<IPrice>& price) {
        return _purchasesService->TryPurchase(price);
    }

private:
    void Construct(IPurchasesService& purchasesService) { _purchasesService = &purchasesService; }

    IPurchasesService* _purchasesService = nullptr;
};

// Registers PurchasesManager as a plain singleton.
class PurchasesManagerInstaller : public engine::IInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override { builder.Register<PurchasesManager>(); }
};

}  // namespace game
