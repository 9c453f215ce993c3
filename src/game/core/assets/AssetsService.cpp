/*
 * Routes each asset request and revocation to the provider that serves the contract's registered
 * class. The constructor rejects an unusable provider list at once, so later calls only need to
 * handle a contract that is missing or that nobody serves.
 */
#include "game/core/assets/AssetsService.h"

#include <stdexcept>

#include "engine/base/Type.h"

namespace game {

namespace {
// Fails after a frame, like a failed catalogue operation, so that the caller's wait receives the error rather than
// the log.
AssetResult Failed(std::string problem) {
    // The message is held by value because the coroutine resumes after its caller has returned,
    // when a reference to a temporary would dangle.
    co_await engine::NextFrame();
    throw std::invalid_argument(problem);
}
}  // namespace

AssetsService::AssetsService(engine::ClassRegistry& registry, std::vector<std::shared_ptr<IAssetsProvider>> providers)
    : _registry(registry) {
    for (std::shared_ptr<IAssetsProvider>& provider : providers) {
        if (!provider) throw std::invalid_argument("the assets service is given an empty provider");
        const engine::TypeInfo* served = _registry.Find(provider->AssetsContractType());
        if (!served) throw std::invalid_argument("an asset provider serves a contract class that is not registered");
        // Add returns false when the class is already taken, so two load providers in one list end
        // construction with an error naming their contract class.
        if (!_assetsProviders.Add(*served, provider))
            throw std::invalid_argument("two asset providers serve " + served->Name());
    }
}

IAssetsProvider* AssetsService::ProviderFor(const IAssetsContract& contract) {
    const engine::TypeInfo* type = _registry.Of(contract);
    // A contract of an unregistered class is treated like one without a provider.
    if (!type) return nullptr;
    std::shared_ptr<IAssetsProvider>* provider = _assetsProviders.Find(*type);
    return provider ? provider->get() : nullptr;
}

AssetResult AssetsService::GetAsset(std::shared_ptr<IAssetsContract> contract, const AssetType& type,
                                    engine::Ref<engine::Transform> container, AssetProgress progress) {
    if (!contract) return Failed("an asset is asked for without a contract");
    IAssetsProvider* provider = ProviderFor(*contract);
    if (!provider) return AssetResult::FromResult({});
    return provider->ProvideAsset(std::move(contract), type, std::move(container), std::move(progress));
}

void AssetsService::RevokeAsset(const std::shared_ptr<IAssetsContract>& contract) {
    if (!contract) throw std::invalid_argument("an asset is revoked without a contract");
    // Unlike GetAsset, which reports a null contract through its task, this method throws
    // directly, as it has no task to carry the error.
    if (IAssetsProvider* provider = ProviderFor(*contract)) provider->ReleaseAsset(contract);
}

}  // namespace game
