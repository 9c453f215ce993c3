/*
 * Turns level numbers into level data and keeps the player's place among them. LevelsConfig looks
 * a number up among the basic levels first and then in the repeating loop, while LevelsManager
 * moves the current, previous and available numbers and writes them through _record. Construct has
 * to attach the record before Initialize loads it, and Initialize has to run before the numbers
 * mean anything.
 */
#include "game/progression/levels/LevelsManager.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/content/Fields.h"
#include "game/progression/Saturating.h"

namespace game {

namespace {

// A saved list is [current, available]. The game never writes one number alone or a level below 1.
void CheckLevels(const std::vector<std::int32_t>& levels) {
    // Initialize tests only for an empty list before it reads levels[1], so it relies on this
    // refusal. An empty list passes, and numbers after the second are not checked.
    if (levels.size() == 1) throw std::invalid_argument("a level list of one number");
    for (std::size_t i = 0; i < levels.size() && i < 2; ++i)
        if (levels[i] < 1) throw std::invalid_argument("level " + std::to_string(levels[i]) + " is below 1");
}

}  // namespace

void LevelsConfig::Describe(engine::Fields<LevelsConfig>& fields) {
    fields.Field("_levelsDatabaseKey", &LevelsConfig::_levelsDatabaseKey);
    fields.Field("_basicsLevelsDatas", &LevelsConfig::_basicsLevelsDatas);
    fields.Field("_loopsLevelsDatas", &LevelsConfig::_loopsLevelsDatas);
}

std::int32_t LevelsConfig::BasicsLevelsCount() const {
    std::int32_t count = 0;
    for (const auto& [key, data] : _basicsLevelsDatas) {
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // Leaves out only keys that parse completely as a number below 1; a key that is not a
        // number still counts. Keys "0", "1" and "2" give 2.
        if (error != std::errc() || end != key.data() + key.size() || number >= 1) ++count;
    }
    return count;
}

std::shared_ptr<LevelData> LevelsConfig::GetLevelData(std::int32_t level) const {
    const std::shared_ptr<LevelData>* found = _basicsLevelsDatas.Find(std::to_string(level));
    if (!found) {
        const std::int64_t loops = LoopsLevelsCount();
        if (loops > 0) {
            // A truncating remainder: its sign follows level - basics.
            std::int64_t place = (std::int64_t{level} - BasicsLevelsCount()) % loops;
            // Loop keys start at 1, so remainder 0 means the last place. With 5 basic levels and 3
            // loops, level 6 gives 1, level 7 gives 2, level 8 gives 0 and so 3, and level 9 gives
            // 1 again.
            if (place == 0) place = loops;
            found = _loopsLevelsDatas.Find(std::to_string(place));
        }
    }
    // A basic key that is present but holds null also ends here, because the loops are tried only
    // when the key is missing.
    if (!found || !*found) throw std::out_of_range("there is no level data for level " + std::to_string(level));
    return *found;
}

void LevelsManager::Describe(engine::Fields<LevelsManager>& fields) {
    fields.Inject(&LevelsManager::Construct, {"levelsConfig"});
}

void LevelsManager::Construct(std::shared_ptr<LevelsConfig> levelsConfig, DatabaseManager& databaseManager,
                              engine::Resolver& resolver) {
    if (!levelsConfig) throw std::invalid_argument("LevelsManager is given no configuration (levelsConfig)");
    _levelsConfig = std::move(levelsConfig);
    _record.Attach(databaseManager, resolver.Registry(), _levelsConfig->LevelsDatabaseKey(),
                   RecordTypeNames::WrittenOnly);
}

void LevelsManager::Initialize() {
    // Set before loading, so that both an absent record and an empty one leave valid numbers.
    _previousLevel = _currentLevel = _availableLevel = 1;
    std::vector<std::int32_t> levels;
    const RecordFound found = _record.Load(levels, CheckLevels);
    if (found == RecordFound::Absent) {
        Save();
        return;
    }
    if (levels.empty()) return;
    _previousLevel = _currentLevel = levels[0];
    _availableLevel = levels[1];
}

void LevelsManager::IncreaseLevel() {
    _previousLevel = _currentLevel;
    _currentLevel = SaturatingAdd(_currentLevel, 1);
    // Replaying an earlier level moves the current number without a write. With 5 available,
    // winning level 3 gives current 4 and saves nothing, while winning level 5 gives 6 and saves
    // [6, 6].
    if (_currentLevel <= _availableLevel) return;
    _availableLevel = _currentLevel;
    Save();
}

std::shared_ptr<LevelData> LevelsManager::SelectLevel(std::int32_t level) {
    std::shared_ptr<LevelData> data = _levelsConfig->GetLevelData(level);
    // Selecting the level that is already current keeps _previousLevel: with previous 3 and
    // current 4, selecting 4 again leaves 3 rather than making both 4.
    if (level != _currentLevel) {
        _previousLevel = _currentLevel;
        _currentLevel = level;
    }
    return data;
}

void LevelsManager::DecreaseLevel() {
    _previousLevel = _currentLevel;
    _currentLevel = SaturatingSubtract(_currentLevel, 1);
}

void LevelsManager::Save() { _record.Save(std::vector<std::int32_t>{_currentLevel, _availableLevel}); }

void LevelsManagerInstaller::Describe(engine::Fields<LevelsManagerInstaller>& fields) {
    fields.Field("_levelsConfig", &LevelsManagerInstaller::_levelsConfig);
}

void LevelsManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<LevelsManager>().WithParameter("levelsConfig", _levelsConfig);
}

}  // namespace game
