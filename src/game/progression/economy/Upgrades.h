#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/Equality.h"
#include "game/core/data/RecordStore.h"

namespace game {

class PurchasesManager;

// One step of an upgrade road: its id (StaticsTag IdAttribute, unique within its road), its price (StaticsTag
// PriceAttribute) and the values it gives (ParametersTag weapon parameters or health).
class UpgradeData : public AttributableAssetData {
public:
    std::string Id();

    // Steps compare by class: any two are equal, whatever their attributes.
    GAME_DATA_EQUALITY(UpgradeData)
};

// The upgrade roads: for each upgrade key (the item id of a weapon or armour) its steps in order, and the step
// every player starts at.
class UpgradeConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<UpgradeConfig>& fields);

    using Road = std::vector<std::shared_ptr<UpgradeData>>;

    const std::string& UpgradeDatabaseKey() const { return _upgradeDatabaseKey; }
    const engine::OrderedMap<std::string>& StartingUpgrades() const { return _startingUpgrades; }
    const engine::OrderedMap<Road>& UpgradeDatas() const { return _upgradeDatas; }

    // The step of the key's road with that id; the road's first step when none has it; null without a road or for
    // an empty one.
    std::shared_ptr<UpgradeData> GetUpgradeDatas(std::string_view key, std::string_view stepId) const;
    // The step after the first one with that id; null when it is the last, when no step has the id, or without a
    // road.
    std::shared_ptr<UpgradeData> GetNextUpgradeDatas(std::string_view key, std::string_view stepId) const;

    // For configurations made in code.
    void SetUpgradeDatabaseKey(std::string key) { _upgradeDatabaseKey = std::move(key); }
    engine::OrderedMap<std::string>& StartingUpgrades() { return _startingUpgrades; }
    engine::OrderedMap<Road>& UpgradeDatas() { return _upgradeDatas; }

private:
    std::string _upgradeDatabaseKey;
    engine::OrderedMap<std::string> _startingUpgrades;
    engine::OrderedMap<Road> _upgradeDatas;
};

// The step each upgrade key has reached, bought one at a time through the purchases service. Saved under the
// configuration's key as a map from key to step id (type names on), on the first start and after every purchase.
class UpgradeManager : public engine::IInitializable {
public:
    static void Describe(engine::Fields<UpgradeManager>& fields);

    // Loads the record, or on the first start takes the starting steps and saves them. A key that the record lacks
    // (one added to the configuration later, or all of them after an empty record) starts at its starting step.
    void Initialize() override;

    // The current step: the reached one, or the road's first.
    std::shared_ptr<UpgradeData> GetUpgradeData(std::string_view key) const;
    // The step after the current one, or null.
    std::shared_ptr<UpgradeData> GetNextUpgradeData(std::string_view key) const;
    // Pays the next step's price; on success it becomes the reached step, is saved, and OnUpgraded is raised.
    bool TryUpgrade(std::string_view key);

    const engine::OrderedMap<std::string>& Upgrades() const { return _upgrades; }
    engine::Event<>& OnUpgraded() { return _onUpgraded; }

private:
    void Construct(std::shared_ptr<UpgradeConfig> upgradeConfig, DatabaseManager& databaseManager,
                   PurchasesManager& purchasesManager, engine::Resolver& resolver);
    std::string_view Reached(std::string_view key) const;
    void AddMissingStartingSteps();
    void Save() { _record.Save(_upgrades); }

    std::shared_ptr<UpgradeConfig> _upgradeConfig;
    PurchasesManager* _purchasesManager = nullptr;
    RecordStore _record;
    engine::OrderedMap<std::string> _upgrades;
    engine::Event<> _onUpgraded;
};

// Registers UpgradeManager as an entry point with its configuration as "upgradeConfig".
class UpgradeManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<UpgradeManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<UpgradeConfig> _upgradeConfig;
};

}  // namespace game
