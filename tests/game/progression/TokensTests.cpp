/*
 * Runs the tokens manager against real files and checks three things side by side: the counts in
 * memory, the text of the record and the events raised. Each test fills the shared config, starts
 * a container, changes counts by token id, then reads the file back. A second start on the same
 * folder plays a restart of the game. The manager lives in the container, so a reference to it
 * ends with the next stop or start.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/StoreFixture.h"
#include "game/progression/economy/TokensManager.h"

namespace {

using game::Token;
using game::TokensConfig;
using game::TokensManager;

class TokensTest : public progression_testing::StoreTest {
protected:
    TokensTest() {
        config->SetTokensDatabaseKey("Tokens");
        config->AddToken(std::make_shared<Token>("Alpha"));
        config->AddToken(std::make_shared<Token>("Beta"));
        config->AddToken(std::make_shared<Token>("Alpha"));  // the same token twice
        // Only Beta has a default, so Alpha starts at 0 and is missing from the record until it is
        // first registered.
        config->DefaultTokensRegister().Set("Beta", 2);
    }
    TokensManager& StartTokens() {
        auto installer = std::make_shared<game::TokensManagerInstaller>();
        installer->_tokensConfig = config;
        Start({installer});
        TokensManager& tokens = Get<TokensManager>();
        // Subscribed after the start, so the events list holds just what a test does itself.
        tokens.OnTokenRegistered().Subscribe(this, &TokensTest::Registered);
        tokens.OnTokenUnregistered().Subscribe(this, &TokensTest::Unregistered);
        return tokens;
    }
    void Registered(const std::string& id, std::int32_t amount) { events.push_back("+" + id + std::to_string(amount)); }
    void Unregistered(const std::string& id, std::int32_t amount) {
        events.push_back("-" + id + std::to_string(amount));
    }

public:
    std::shared_ptr<TokensConfig> config = std::make_shared<TokensConfig>();
    std::vector<std::string> events;
};

TEST_F(TokensTest, TheFirstStartSavesTheDefaultCountsAndALaterStartReadsThemBackWithoutSaving) {
    TokensManager& tokens = StartTokens();
    EXPECT_EQ(tokens.GetTokenAmount("Beta"), 2);
    EXPECT_EQ(Record("Tokens"), R"({"Beta":2})");
    EXPECT_EQ(Writes("Tokens"), 1);

    tokens.RegisterToken("Alpha", 1);
    Stop();
    TokensManager& again = StartTokens();
    EXPECT_EQ(again.GetTokenAmount("Alpha"), 1);
    EXPECT_EQ(again.GetTokenAmount("Beta"), 2);
    // Alpha stands after Beta because it joined the record later; the comparison is of exact text,
    // so this order matters.
    EXPECT_EQ(Record("Tokens"), R"({"Beta":2,"Alpha":1})");
    EXPECT_EQ(Writes("Tokens"), 2);  // the default counts, then the registration; none at the second start
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TokensTest, EachRegistrationOfAKnownTokenSavesThenAnnouncesTheAmountGiven) {
    TokensManager& tokens = StartTokens();
    tokens.RegisterToken("Alpha", 1);
    // Counting here flushes the first registration to disk. Without that, two quick saves could
    // merge into one write and the next count would fall short.
    EXPECT_EQ(Writes("Tokens"), 2);
    tokens.RegisterToken(Token("Alpha"), 1);
    EXPECT_EQ(Writes("Tokens"), 3);
    tokens.RegisterToken("Gamma", 5);  // not known: nothing at all
    // Ids are compared with their case, so this is as unknown as Gamma.
    tokens.RegisterToken("alpha", 5);
    EXPECT_EQ(Writes("Tokens"), 3);
    EXPECT_EQ(tokens.GetTokenAmount("Alpha"), 2);
    EXPECT_EQ(tokens.GetTokenAmount("Gamma"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"+Alpha1", "+Alpha1"}));
    EXPECT_EQ(Record("Tokens"), R"({"Beta":2,"Alpha":2})");
    // Two assets with one id are one known token.
    EXPECT_EQ(config->Tokens().size(), 2u);
}

TEST_F(TokensTest, ACountStopsAtTheTopOfItsRangeInsteadOfTurningNegative) {
    TokensManager& tokens = StartTokens();
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    tokens.RegisterToken("Alpha", top - 1);
    // 2147483646 + 5 would pass the 32-bit limit, so the count stays at 2147483647.
    tokens.RegisterToken("Alpha", 5);
    EXPECT_EQ(tokens.GetTokenAmount("Alpha"), top);
    EXPECT_EQ(Record("Tokens"), R"({"Beta":2,"Alpha":2147483647})");
}

TEST_F(TokensTest, UnregisteringTheWholeCountOrMoreRemovesTheTokenFromTheRecord) {
    TokensManager& tokens = StartTokens();
    tokens.RegisterToken("Alpha", 3);
    tokens.UnregisterToken("Alpha", 1);
    EXPECT_EQ(tokens.GetTokenAmount("Alpha"), 2);
    tokens.UnregisterToken("Beta", 2);
    // Alpha holds 2 here and 7 are taken: the count ends at 0, yet the event carries the 7 asked
    // for, not the 2 removed.
    tokens.UnregisterToken("Alpha", 7);
    EXPECT_EQ(tokens.GetTokenAmount("Alpha"), 0);
    EXPECT_EQ(Record("Tokens"), "{}");
    // Taken as a baseline, not a fixed number, because the unregistrations above may have merged
    // into fewer writes.
    const int saves = Writes("Tokens");

    tokens.UnregisterToken("Alpha", 1);  // no longer held
    tokens.UnregisterToken("Gamma", 1);  // not known
    EXPECT_EQ(Writes("Tokens"), saves);
    EXPECT_EQ(events, (std::vector<std::string>{"+Alpha3", "-Alpha1", "-Beta2", "-Alpha7"}));
}

TEST_F(TokensTest, ARecordOfTokensThatTheConfigurationNoLongerKnowsKeepsThemButCannotChangeThem) {
    // Written straight to the file before the start, past the file store, so it does not add to
    // the write count.
    WriteRecord("Tokens", R"({"Retired":4,"Alpha":1})");
    TokensManager& tokens = StartTokens();
    EXPECT_EQ(tokens.GetTokenAmount("Retired"), 4);
    EXPECT_EQ(tokens.GetTokenAmount("Beta"), 0);  // the defaults are for the first start only
    tokens.RegisterToken("Retired", 1);
    tokens.UnregisterToken("Retired", 1);
    EXPECT_EQ(tokens.GetTokenAmount("Retired"), 4);
    EXPECT_EQ(Writes("Tokens"), 0);
}

}  // namespace
