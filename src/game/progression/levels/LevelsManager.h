#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "game/core/data/RecordStore.h"
#include "game/progression/levels/LevelData.h"

namespace game {

// The levels of the game: the basic levels, keyed "1", "2", ... by their level number, then a cycle of looping
// levels, keyed "1", "2", ... by their place in the cycle, that the numbers run through without end. A basic level
// keyed by a number below 1 (the developer boot's test range, "0") stands outside the game's numbering: it is
// reached by its own number, and the game's levels keep theirs.
class LevelsConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<LevelsConfig>& fields);

    const std::string& LevelsDatabaseKey() const { return _levelsDatabaseKey; }
    // The basic levels numbered from 1 on.
    std::int32_t BasicsLevelsCount() const;
    std::int32_t LoopsLevelsCount() const { return static_cast<std::int32_t>(_loopsLevelsDatas.size()); }

    // The basic level of that number, else the looping level at ((n - basics) mod loops), counting 1 to loops.
    // Throws std::out_of_range for a number that has no level data.
    std::shared_ptr<LevelData> GetLevelData(std::int32_t level) const;

    // For configurations made in code.
    void SetLevelsDatabaseKey(std::string key) { _levelsDatabaseKey = std::move(key); }
    engine::OrderedMap<std::shared_ptr<LevelData>>& BasicsLevelsDatas() { return _basicsLevelsDatas; }
    engine::OrderedMap<std::shared_ptr<LevelData>>& LoopsLevelsDatas() { return _loopsLevelsDatas; }

private:
    std::string _levelsDatabaseKey;
    engine::OrderedMap<std::shared_ptr<LevelData>> _basicsLevelsDatas;
    engine::OrderedMap<std::shared_ptr<LevelData>> _loopsLevelsDatas;
};

// The player's level numbers: the level being played, the one before it, and the furthest one reached. Only the
// furthest level reached is saved (as [current, available], which are then equal), so a restart returns there.
class LevelsManager : public engine::IInitializable {
public:
    static void Describe(engine::Fields<LevelsManager>& fields);

    // Starts at level 1, saving [1, 1] on the first start, or takes the saved numbers.
    void Initialize() override;

    std::int32_t PreviousLevel() const { return _previousLevel; }
    std::int32_t CurrentLevel() const { return _currentLevel; }
    std::int32_t AvailableLevel() const { return _availableLevel; }

    std::shared_ptr<LevelData> GetCurrentLevelData() const { return _levelsConfig->GetLevelData(_currentLevel); }
    std::shared_ptr<LevelData> GetPreviousLevelData() const { return _levelsConfig->GetLevelData(_previousLevel); }
    std::shared_ptr<LevelData> GetLeveData(std::int32_t level) const { return _levelsConfig->GetLevelData(level); }
    std::int32_t GetBasicsLevelsCount() const { return _levelsConfig->BasicsLevelsCount(); }
    std::int32_t GetLoopsLevelsCount() const { return _levelsConfig->LoopsLevelsCount(); }

    // The current level was won: the next one becomes current, and is saved when it is the furthest yet.
    void IncreaseLevel();
    // Makes `level` current without saving and returns its data. A number without level data throws before
    // anything changes.
    std::shared_ptr<LevelData> SelectLevel(std::int32_t level);
    // One level back, without saving.
    void DecreaseLevel();

private:
    void Construct(std::shared_ptr<LevelsConfig> levelsConfig, DatabaseManager& databaseManager,
                   engine::Resolver& resolver);
    void Save();

    std::shared_ptr<LevelsConfig> _levelsConfig;
    RecordStore _record;
    std::int32_t _previousLevel = 0;
    std::int32_t _currentLevel = 0;
    std::int32_t _availableLevel = 0;
};

// Registers LevelsManager as an entry point with its configuration as "levelsConfig". The loading manager reads the
// current level in its initialise step, so this installer comes before the loading manager's.
class LevelsManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<LevelsManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<LevelsConfig> _levelsConfig;
};

}  // namespace game
