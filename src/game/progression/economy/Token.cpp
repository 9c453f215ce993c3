/*
 * Describes the authored fields of tokens and their configuration, and finds a token by its id,
 * where the first match wins.
 */
#include "game/progression/economy/Token.h"

#include "engine/content/Fields.h"

namespace game {

void Token::Describe(engine::Fields<Token>& fields) { fields.Field("_id", &Token::_id); }

void TokensConfig::Describe(engine::Fields<TokensConfig>& fields) {
    fields.Field("_tokensDatabaseKey", &TokensConfig::_tokensDatabaseKey);
    fields.Field("_defaultTokensRegister", &TokensConfig::_defaultTokensRegister);
    fields.Field("_tokens", &TokensConfig::_tokens);
}

// Keeps an entry only when looking up its id returns that very object: of three separate tokens
// "x", "y", "x", the last is dropped.
std::vector<std::shared_ptr<Token>> TokensConfig::Tokens() const {
    std::vector<std::shared_ptr<Token>> unique;
    for (const auto& token : _tokens)
        if (token && GetToken(token->Id()) == token) unique.push_back(token);
    return unique;
}

std::shared_ptr<Token> TokensConfig::GetToken(std::string_view id) const {
    for (const auto& token : _tokens)
        if (token && token->Id() == id) return token;
    return nullptr;
}

}  // namespace game
