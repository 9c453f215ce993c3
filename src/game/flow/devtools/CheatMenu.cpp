/*
 * Turns the typed text into a level number, has the levels manager select that level and passes
 * its loading data to the loading manager. Every failure before that ends LoadLevel without a
 * load.
 */
#include "game/flow/devtools/CheatMenu.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/widgets/TextField.h"
#include "game/progression/levels/LevelData.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/levels/LoadingManager.h"

namespace game {

void CheatMenu::Construct(LoadingManager& loadingManager, LevelsManager& levelsManager) {
    _loadingManager = &loadingManager;
    _levelsManager = &levelsManager;
}

std::optional<std::int16_t> CheatMenu::ParseLevelNumber(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed by hand. The check
    // after it rejects "+-5", which would otherwise be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int16_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // "40000" fails with a range error, and "12a" parses as 12 but stops before the end; both give
    // no number.
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

void CheatMenu::LoadLevel() {
    if (!_levelsManager || !_loadingManager) {
        engine::Log::Error("CheatMenu: not injected; no level loaded");
        return;
    }
    // Without a field the text is empty, which ParseLevelNumber rejects, so this case ends in the
    // error below.
    const std::string text = _field ? _field->GetText() : std::string();
    const std::optional<std::int16_t> level = ParseLevelNumber(text);
    if (!level) {
        engine::Log::Error("CheatMenu: \"{}\" is not a level number; no level loaded", text);
        return;
    }
    std::shared_ptr<LevelData> data;
    try {
        data = _levelsManager->SelectLevel(*level);
    } catch (const std::exception& e) {
        engine::Log::Error("CheatMenu: no level {}: {}", *level, e.what());
        return;
    }
    if (!data) return;
    // The load runs by itself; the panel does not wait for it.
    _loadingManager->Load(data->GetLoadingData());
}

}  // namespace game
