#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// One named counter of progress, authored as a data asset. Two tokens with the same id (case-sensitive) are the
// same token.
class Token : public engine::DataAsset {
public:
    static void Describe(engine::Fields<Token>& fields);

    Token() = default;
    explicit Token(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    bool operator==(const Token& other) const { return _id == other._id; }
    // The same for every token, so that tokens with equal ids hash alike.
    std::size_t Hash() const { return std::hash<std::string_view>{}("Token"); }

private:
    std::string _id;
};

// The token store's configuration: its storage key, the counts every player starts with, and the known tokens.
class TokensConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<TokensConfig>& fields);

    const std::string& TokensDatabaseKey() const { return _tokensDatabaseKey; }
    const engine::OrderedMap<std::int32_t>& DefaultTokensRegister() const { return _defaultTokensRegister; }
    // The known tokens, each id once, in authored order.
    std::vector<std::shared_ptr<Token>> Tokens() const;

    // The first known token with this id, or null.
    std::shared_ptr<Token> GetToken(std::string_view id) const;
    bool ContainToken(std::string_view id) const { return GetToken(id) != nullptr; }

    // For configurations made in code.
    void SetTokensDatabaseKey(std::string key) { _tokensDatabaseKey = std::move(key); }
    engine::OrderedMap<std::int32_t>& DefaultTokensRegister() { return _defaultTokensRegister; }
    void AddToken(std::shared_ptr<Token> token) { _tokens.push_back(std::move(token)); }

private:
    std::string _tokensDatabaseKey;
    engine::OrderedMap<std::int32_t> _defaultTokensRegister;
    // Authored as a list; a repeated id counts once.
    std::vector<std::shared_ptr<Token>> _tokens;
};

}  // namespace game
