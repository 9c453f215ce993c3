/*
 * Moves each upgrade key along an ordered road of steps and remembers the id of the step reached.
 * TryUpgrade finds the step after the reached one, pays its price through the purchases service,
 * and only then stores the new id, saves and raises the event. The map of reached ids is the
 * shared state: Initialize fills it from the record and the starting steps, and the lookups read
 * it through Reached. Construct has to run before Initialize, because it sets the configuration
 * and attaches the record.
 */
#include "game/progression/economy/Upgrades.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/economy/Prices.h"
#include "game/progression/economy/PurchasesService.h"

namespace game {

// A missing attribute and one without a text give the same result, so callers cannot tell them
// apart.
std::string UpgradeData::Id() {
    const std::shared_ptr<IdAttribute> id = GetAttribute<StaticsTag, IdAttribute>();
    return id ? id->Value().value_or("") : "";
}

void UpgradeConfig::Describe(engine::Fields<UpgradeConfig>& fields) {
    fields.Field("_upgradeDatabaseKey", &UpgradeConfig::_upgradeDatabaseKey);
    fields.Field("_startingUpgrades", &UpgradeConfig::_startingUpgrades);
    fields.Field("_upgradeDatas", &UpgradeConfig::_upgradeDatas);
}

std::shared_ptr<UpgradeData> UpgradeConfig::GetUpgradeDatas(std::string_view key, std::string_view stepId) const {
    const Road* road = _upgradeDatas.Find(key);
    if (!road) return nullptr;
    for (const auto& step : *road)
        if (step && step->Id() == stepId) return step;
    return road->empty() ? nullptr : road->front();
}

std::shared_ptr<UpgradeData> UpgradeConfig::GetNextUpgradeDatas(std::string_view key, std::string_view stepId) const {
    const Road* road = _upgradeDatas.Find(key);
    if (!road) return nullptr;
    // On a road a, b, c the id b matches at i = 1 and gives c; the id c matches at i = 2, where i
    // + 1 equals the size, and gives null.
    for (std::size_t i = 0; i < road->size(); ++i)
        if ((*road)[i] && (*road)[i]->Id() == stepId) return i + 1 < road->size() ? (*road)[i + 1] : nullptr;
    return nullptr;
}

void UpgradeManager::Describe(engine::Fields<UpgradeManager>& fields) {
    fields.Inject(&UpgradeManager::Construct, {"upgradeConfig"});
}

void UpgradeManager::Construct(std::shared_ptr<UpgradeConfig> upgradeConfig, DatabaseManager& databaseManager,
                               PurchasesManager& purchasesManager, engine::Resolver& resolver) {
    if (!upgradeConfig) throw std::invalid_argument("UpgradeManager is given no configuration (upgradeConfig)");
    _upgradeConfig = std::move(upgradeConfig);
    _purchasesManager = &purchasesManager;
    // The key is read through the member, since the parameter has been moved from by now.
    _record.Attach(databaseManager, resolver.Registry(), _upgradeConfig->UpgradeDatabaseKey(),
                   RecordTypeNames::WrittenOnly);
}

void UpgradeManager::Initialize() {
    const RecordFound found = _record.Load(_upgrades);
    // Steps added beside a record that was found stay in memory only; the next purchase saves them
    // with the rest.
    AddMissingStartingSteps();
    if (found == RecordFound::Absent) Save();
}

void UpgradeManager::AddMissingStartingSteps() {
    // Keys already present are left alone, so a reached step is not put back to its start.
    for (const auto& [key, step] : _upgradeConfig->StartingUpgrades())
        if (!_upgrades.Contains(key)) _upgrades.Set(key, step);
}

// The view points into the string held by the map, so use it before that entry changes.
std::string_view UpgradeManager::Reached(std::string_view key) const {
    const std::string* step = _upgrades.Find(key);
    return step ? std::string_view(*step) : std::string_view();
}

std::shared_ptr<UpgradeData> UpgradeManager::GetUpgradeData(std::string_view key) const {
    return _upgradeConfig->GetUpgradeDatas(key, Reached(key));
}

std::shared_ptr<UpgradeData> UpgradeManager::GetNextUpgradeData(std::string_view key) const {
    return _upgradeConfig->GetNextUpgradeDatas(key, Reached(key));
}

bool UpgradeManager::TryUpgrade(std::string_view key) {
    const std::shared_ptr<UpgradeData> next = GetNextUpgradeData(key);
    if (!next) return false;
    const std::shared_ptr<PriceAttribute> price = next->GetAttribute<StaticsTag, PriceAttribute>();
    // A step without a price attribute cannot be bought; it does not count as free.
    if (!price) return false;
    const engine::Task<bool> paid = _purchasesManager->TryPurchase(price->Price());
    // Item prices are paid at once; a payment still pending counts as not made.
    if (!paid.IsDone() || paid.IsFaulted() || !paid.Result()) return false;
    // Stored before saving and raising, so both the record and the subscribers see the new step.
    _upgrades.Set(std::string(key), next->Id());
    Save();
    _onUpgraded.Raise();
    return true;
}

void UpgradeManagerInstaller::Describe(engine::Fields<UpgradeManagerInstaller>& fields) {
    fields.Field("_upgradeConfig", &UpgradeManagerInstaller::_upgradeConfig);
}

void UpgradeManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<UpgradeManager>().WithParameter("upgradeConfig", _upgradeConfig);
}

}  // namespace game
