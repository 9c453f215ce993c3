#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "game/core/data/RecordStore.h"
#include "game/progression/economy/Token.h"

namespace game {

// The token store: how many of each known token the player holds. Saved under the configuration's key as a plain
// JSON object from token id to count, in the order the ids were first counted; written on the first start and after
// every counted change.
class TokensManager : public engine::IInitializable {
public:
    static void Describe(engine::Fields<TokensManager>& fields);

    // Loads the record, or on the first start takes the configuration's default counts and saves them.
    void Initialize() override;

    // Adds to a known token's count, saves, then raises OnTokenRegistered with the amount given. An id that the
    // configuration does not know changes nothing.
    void RegisterToken(std::string_view id, std::int32_t amount);
    void RegisterToken(const Token& token, std::int32_t amount) { RegisterToken(token.Id(), amount); }
    // Subtracts from a held known token; a count that reaches 0 or less removes the id. Saves, then raises
    // OnTokenUnregistered.
    void UnregisterToken(std::string_view id, std::int32_t amount);
    void UnregisterToken(const Token& token, std::int32_t amount) { UnregisterToken(token.Id(), amount); }
    // The held count; 0 for an id that is not held.
    std::int32_t GetTokenAmount(std::string_view id) const;
    std::int32_t GetTokenAmount(const Token& token) const { return GetTokenAmount(token.Id()); }

    const engine::OrderedMap<std::int32_t>& TokensRegistry() const { return _tokensRegistry; }
    // (token id, amount)
    engine::Event<const std::string&, std::int32_t>& OnTokenRegistered() { return _onTokenRegistered; }
    engine::Event<const std::string&, std::int32_t>& OnTokenUnregistered() { return _onTokenUnregistered; }

private:
    void Construct(std::shared_ptr<TokensConfig> tokensConfig, DatabaseManager& databaseManager,
                   engine::Resolver& resolver);
    void Save() { _record.Save(_tokensRegistry); }

    std::shared_ptr<TokensConfig> _tokensConfig;
    RecordStore _record;
    engine::OrderedMap<std::int32_t> _tokensRegistry;
    engine::Event<const std::string&, std::int32_t> _onTokenRegistered;
    engine::Event<const std::string&, std::int32_t> _onTokenUnregistered;
};

// Registers TokensManager as an entry point with its configuration as "tokensConfig".
class TokensManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<TokensManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<TokensConfig> _tokensConfig;
};

}  // namespace game
