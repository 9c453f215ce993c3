/*
 * Keeps the count of each held token in memory and writes the whole registry to its record after a
 * change. Construct must run before Initialize, which needs the configuration and the attached
 * record. Changes are checked against the configuration, applied, saved and only then announced.
 */
#include "game/progression/economy/TokensManager.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/progression/Saturating.h"

namespace game {

void TokensManager::Describe(engine::Fields<TokensManager>& fields) {
    fields.Inject(&TokensManager::Construct, {"tokensConfig"});
}

void TokensManager::Construct(std::shared_ptr<TokensConfig> tokensConfig, DatabaseManager& databaseManager,
                              engine::Resolver& resolver) {
    if (!tokensConfig) throw std::invalid_argument("TokensManager is given no configuration (tokensConfig)");
    _tokensConfig = std::move(tokensConfig);
    // The counts are the declared classes, so the record carries no type names.
    _record.Attach(databaseManager, resolver.Registry(), _tokensConfig->TokensDatabaseKey(), RecordTypeNames::Nowhere);
}

void TokensManager::Initialize() {
    // Defaults apply only when the record is absent; any other result keeps what Load left in the
    // registry.
    if (_record.Load(_tokensRegistry) != RecordFound::Absent) return;
    for (const auto& [id, count] : _tokensConfig->DefaultTokensRegister()) _tokensRegistry.Set(id, count);
    Save();
}

void TokensManager::RegisterToken(std::string_view id, std::int32_t amount) {
    if (!_tokensConfig->ContainToken(id)) return;
    std::int32_t& count = _tokensRegistry[id];
    // Stops at the 32-bit limit: 2147483647 plus 1 stays 2147483647.
    count = SaturatingAdd(count, amount);
    Save();
    _onTokenRegistered.Raise(std::string(id), amount);
}

void TokensManager::UnregisterToken(std::string_view id, std::int32_t amount) {
    if (!_tokensConfig->ContainToken(id)) return;
    // Find adds no entry, so an id that is not held returns without a save or an event.
    std::int32_t* count = _tokensRegistry.Find(id);
    if (!count) return;
    *count = SaturatingSubtract(*count, amount);
    // Holding 3 and removing 5 gives -2, so the id is erased; the event still reports 5.
    if (*count <= 0) _tokensRegistry.Erase(id);
    Save();
    _onTokenUnregistered.Raise(std::string(id), amount);
}

std::int32_t TokensManager::GetTokenAmount(std::string_view id) const {
    const std::int32_t* count = _tokensRegistry.Find(id);
    return count ? *count : 0;
}

void TokensManagerInstaller::Describe(engine::Fields<TokensManagerInstaller>& fields) {
    fields.Field("_tokensConfig", &TokensManagerInstaller::_tokensConfig);
}

void TokensManagerInstaller::Install(engine::ContainerBuilder& builder) {
    // The parameter name must match the one given to Inject in TokensManager::Describe.
    builder.RegisterEntryPoint<TokensManager>().WithParameter("tokensConfig", _tokensConfig);
}

}  // namespace game
