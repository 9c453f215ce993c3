// The workshop screen from its shipped template over the shipped stores: the slots and their locks, the hands' swap
// rule, upgrades bought with taps, the item lists, the new-item pop-up and the money counter.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/app/GameScope.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/workshop/ItemLook.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;
using Change = std::pair<std::string, std::string>;

class Workshop : public ::testing::Test {
protected:
    // Boots the shipped game with the always-present scene; `prepare` runs on the stores before the screen is shown.
    void Boot() {
        game.Boot();
        game.Step();
        game.catalogue.LoadSceneNow("Scenes/Basics", engine::SceneLoadMode::Additive);
        game.Step();
        scope = game.Find<game::GameScope>();
    }

    template <class T>
    T& Get() {
        return scope->GetResolver().Resolve<T>();
    }
    game::DatabaseManager& Database() { return Get<game::DatabaseManager>(); }
    game::InventoryManager& Inventory() { return Get<game::InventoryManager>(); }

    // Shows the screen on its layer as the gameplay controller does, lets it open, and listens to its changes the
    // way the spawners do: each change is recorded, then stored under the slot's key.
    void Show() {
        engine::Task<engine::Ref<game::WorkshopScreen>> shown =
            Get<game::UiManager>().ShowUiElement<game::WorkshopScreen>(5);
        game.RunUntil([&] { return shown.IsDone(); });
        screen = shown.Result();
        ASSERT_TRUE(screen);
        game.Run(0.5);
    }
    void Listen() {
        screen->OnWeaponChanged.Subscribe(this, &Workshop::WeaponChanged);
        screen->OnBodyChanged.Subscribe(this, &Workshop::BodyChanged);
        game.Step(2);
    }

    engine::SceneObject& At(const std::string& path) {
        engine::Transform* found = screen->Object().GetTransform().Find(path);
        EXPECT_TRUE(found) << path;
        return found->Object();
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::ui::Text>()->GetText(); }
    game::Button& ButtonAt(const std::string& path) { return *At(path).GetComponent<game::Button>(); }
    void TapAt(const std::string& path, double settle = 0.4) {
        game.Tap(ShippedGame::Centre(*At(path).GetComponent<engine::ui::RectTransform>()));
        game.Run(settle);
    }
    void OpenWorkshop() {
        ASSERT_TRUE(Shown("OpenWorkshop"));
        TapAt("OpenWorkshop", 0.6);
    }
    int Money() { return Inventory().GetItem("Money")->AmountValue(); }
    void SetMoney(int amount) {
        const int now = Money();
        if (amount > now) Inventory().AddItem("Money", amount - now);
        if (amount < now) Inventory().RemoveItem("Money", now - amount);
    }

public:
    void WeaponChanged(const std::string& hand, const std::string& part) {
        changes.emplace_back(hand, part);
        game::EquipmentRecords::Choose(Database(), hand, part);
    }
    void BodyChanged(const std::string& part) {
        bodies.push_back(part);
        game::EquipmentRecords::Choose(Database(), game::EquipmentRecords::Body, part);
    }

    ShippedGame game;
    game::GameScope* scope = nullptr;
    engine::Ref<game::WorkshopScreen> screen;
    std::vector<Change> changes;
    std::vector<std::string> bodies;
};

const std::string Panel = "Workshop/WeaponPanel/";

TEST_F(Workshop, OnTheFirstLevelShowsNoCounterAndLocksTheSlotsWhoseKeysAreMissing) {
    Boot();
    Show();
    Listen();
    EXPECT_FALSE(Shown("MissionCounter"));
    // Without a left hand there is no workshop to open; the slots show their locks and take no taps.
    EXPECT_FALSE(Shown("OpenWorkshop"));
    EXPECT_FALSE(ButtonAt("Workshop/Slots/LeftHand").IsInteractable());
    EXPECT_TRUE(Shown("Workshop/Slots/LeftHand/Lock"));
    EXPECT_FALSE(ButtonAt("Workshop/Slots/Body").IsInteractable());
    EXPECT_TRUE(ButtonAt("Workshop/Slots/RightHand").IsInteractable());
    EXPECT_TRUE(changes.empty());

    // A right-hand choice with the left hand locked changes the right hand alone.
    screen->OpenWeaponPanel("RightHand");
    screen->SetWeapon("MachineGun");
    EXPECT_EQ(changes, (std::vector<Change>{{"RightHand", "MachineGun"}}));
}

TEST_F(Workshop, FromTheSecondLevelCountsTheMissionsAndATapOnALockedSlotOpensNothing) {
    Boot();
    Get<game::LevelsManager>().IncreaseLevel();
    Get<game::LevelsManager>().IncreaseLevel();
    Database().Provide("LeftHand", "MachineGun");
    Show();
    EXPECT_TRUE(Shown("MissionCounter"));
    EXPECT_EQ(TextAt("MissionCounter/Text"), "MISSION 2");
    screen->SetMissionText("TAKE THE OUTPOST");
    EXPECT_EQ(TextAt("BannerHolder/MissionBanner/Text"), "TAKE THE OUTPOST");

    OpenWorkshop();
    // The open workshop covers the banner's place: the banner fades while it is in.
    const auto bannerAlpha = [&] { return At("BannerHolder").GetComponent<engine::ui::CanvasGroup>()->Alpha(); };
    EXPECT_EQ(bannerAlpha(), 0);
    EXPECT_TRUE(ButtonAt("Workshop/Slots/LeftHand").IsInteractable());
    EXPECT_FALSE(Shown("Workshop/Slots/LeftHand/Lock"));
    TapAt("Workshop/Slots/Body");
    EXPECT_FALSE(Shown(Panel));
    EXPECT_EQ(screen->Hand(), "");
    TapAt("Workshop/Slots/LeftHand");
    EXPECT_TRUE(Shown(Panel));
    EXPECT_EQ(screen->Hand(), "LeftHand");
    EXPECT_EQ(TextAt(Panel + "Name"), "Machine gun");

    // Done slides the workshop part away: nothing of it is under a finger any more.
    const engine::Vector2 slot =
        ShippedGame::Centre(*At("Workshop/Slots/RightHand").GetComponent<engine::ui::RectTransform>());
    TapAt("Workshop/Done", 0.6);
    game.Tap(slot);
    game.Run(0.4);
    EXPECT_EQ(screen->Hand(), "LeftHand");
    EXPECT_EQ(bannerAlpha(), 1);
}

// The lock alone holds a slot back: an interactable slot whose lock shows drops the tap, and takes the next once
// the lock is gone.
TEST_F(Workshop, AnInteractableSlotDropsTapsWhileItsLockShows) {
    Boot();
    Get<game::LevelsManager>().IncreaseLevel();
    Database().Provide("LeftHand", "MachineGun");
    Show();
    OpenWorkshop();
    ASSERT_TRUE(ButtonAt("Workshop/Slots/LeftHand").IsInteractable());
    At("Workshop/Slots/LeftHand/Lock").SetActive(true);
    TapAt("Workshop/Slots/LeftHand");
    EXPECT_TRUE(ButtonAt("Workshop/Slots/LeftHand").IsInteractable());
    EXPECT_FALSE(Shown(Panel));
    EXPECT_EQ(screen->Hand(), "");
    At("Workshop/Slots/LeftHand/Lock").SetActive(false);
    TapAt("Workshop/Slots/LeftHand");
    EXPECT_TRUE(Shown(Panel));
    EXPECT_EQ(screen->Hand(), "LeftHand");
}

TEST_F(Workshop, AWeaponThatTheOtherHandHoldsSwapsTheHands) {
    Boot();
    Database().Provide("LeftHand", "MachineGun");
    Database().Provide("RightHand", "Cannon");
    Show();
    Listen();
    struct Case {
        const char* hand;
        const char* part;
        std::vector<Change> raised;
    };
    const std::vector<Case> cases = {
        // The left hand holds the part: it takes the right hand's weapon first.
        {"RightHand", "MachineGun", {{"LeftHand", "Cannon"}, {"RightHand", "MachineGun"}}},
        // And back, from the left hand's side.
        {"LeftHand", "MachineGun", {{"RightHand", "Cannon"}, {"LeftHand", "MachineGun"}}},
        // The part the hand holds already: one change, no swap.
        {"LeftHand", "MachineGun", {{"LeftHand", "MachineGun"}}},
        {"RightHand", "RailGun", {{"RightHand", "RailGun"}}},
    };
    for (const Case& c : cases) {
        changes.clear();
        screen->OpenWeaponPanel(c.hand);
        screen->SetWeapon(c.part);
        EXPECT_EQ(changes, c.raised) << c.hand << " " << c.part;
    }

    // An empty left hand has nothing to hand over: the right hand keeps its weapon.
    Database().Provide("LeftHand", "");
    changes.clear();
    screen->OpenWeaponPanel("LeftHand");
    screen->SetWeapon("RailGun");
    EXPECT_EQ(changes, (std::vector<Change>{{"LeftHand", "RailGun"}}));
}

TEST_F(Workshop, AnUpgradeIsBoughtWithATapOneStepPerClickUntilTheLastStepReadsMax) {
    Boot();
    Database().Provide("LeftHand", "MachineGun");
    Show();
    OpenWorkshop();
    // No right-hand choice is stored yet: the slot holds its default.
    TapAt("Workshop/Slots/RightHand");
    EXPECT_FALSE(Database().Contain("RightHand"));
    EXPECT_EQ(TextAt(Panel + "Name"), "Cannon");
    EXPECT_EQ(TextAt(Panel + "Stat"), "DAMAGE");
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "25");
    EXPECT_EQ(TextAt(Panel + "Values/Next"), "32");
    EXPECT_EQ(TextAt(Panel + "Upgrade/Price"), "100");
    EXPECT_FALSE(Shown(Panel + "Upgrade/Locker"));
    EXPECT_TRUE(At(Panel + "Icon").GetComponent<engine::ui::Image>()->Enabled());

    // Opening the slot again while the panel is up must not make one click buy two steps.
    SetMoney(1000);
    TapAt("Workshop/Slots/RightHand");
    TapAt("Workshop/Slots/RightHand");
    TapAt(Panel + "Upgrade");
    EXPECT_EQ(Money(), 900);
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "32");
    EXPECT_EQ(TextAt(Panel + "Values/Next"), "40");
    EXPECT_EQ(TextAt(Panel + "Upgrade/Price"), "180");

    // Short of the price: red, locked, and a tap buys nothing.
    SetMoney(50);
    TapAt("Workshop/Slots/RightHand");
    EXPECT_TRUE(Shown(Panel + "Upgrade/Locker"));
    EXPECT_EQ(At(Panel + "Upgrade/Price").GetComponent<engine::ui::Text>()->GetColor(), (engine::Color{1, 0, 0, 1}));
    TapAt(Panel + "Upgrade");
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "32");

    // The money exactly equal to the price is enough.
    SetMoney(180);
    TapAt("Workshop/Slots/RightHand");
    EXPECT_FALSE(Shown(Panel + "Upgrade/Locker"));
    EXPECT_EQ(At(Panel + "Upgrade/Price").GetComponent<engine::ui::Text>()->GetColor(), (engine::Color{1, 1, 1, 1}));
    TapAt(Panel + "Upgrade");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "40");

    // The next visit finds the panel as it was left, and its button still buys.
    SetMoney(10000);
    Get<game::UiManager>().HideUiElement(screen);
    game.Step();
    Show();
    OpenWorkshop();
    ASSERT_TRUE(Shown(Panel));
    TapAt(Panel + "Upgrade");
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "50");
    EXPECT_EQ(TextAt(Panel + "Values/Next"), "62");
    TapAt(Panel + "Upgrade");
    TapAt(Panel + "Upgrade");
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "76");
    EXPECT_EQ(TextAt(Panel + "Values/Next"), "MAX");
    EXPECT_FALSE(Shown(Panel + "Upgrade"));
    EXPECT_FALSE(Shown(Panel + "Values/Arrow"));
    EXPECT_EQ(Money(), 10000 - 300 - 480 - 750);
}

TEST_F(Workshop, TheArmourSlotShowsHealth) {
    Boot();
    Database().Provide("LeftHand", "MachineGun");
    Database().Provide("Body", "BodyLight");
    Show();
    OpenWorkshop();
    TapAt("Workshop/Slots/Body");
    EXPECT_EQ(TextAt(Panel + "Stat"), "HEALTH");
    // The name, not the id beside it.
    EXPECT_EQ(TextAt(Panel + "Name"), "Light armour");
    EXPECT_EQ(TextAt(Panel + "Values/Current"), "100");
    EXPECT_EQ(TextAt(Panel + "Values/Next"), "125");
}

TEST_F(Workshop, TheItemListLocksWhatIsNotOwnedAndATapOnAnEntryChoosesIt) {
    Boot();
    Database().Provide("LeftHand", "MachineGun");
    Database().Provide("RightHand", "Cannon");
    Database().Provide("Body", "BodyLight");
    // Owned once and spent down to nothing: still owned.
    Inventory().AddItem("RocketLauncher", 1);
    Inventory().RemoveItem("RocketLauncher", 1);
    Inventory().AddItem("MachineGun", 1);
    Inventory().AddItem("BodyHeavy", 1);
    Show();
    Listen();
    OpenWorkshop();
    EXPECT_FALSE(Shown("Workshop/Roadmap/RocketLauncher/Lock"));
    EXPECT_TRUE(Shown("Workshop/Roadmap/RailGun/Lock"));

    const std::string list = "Workshop/ItemsPanel/List/";
    TapAt("Workshop/Slots/RightHand");
    TapAt(Panel + "Change");
    EXPECT_TRUE(Shown(list + "Weapons"));
    EXPECT_FALSE(Shown(list + "Armour"));
    EXPECT_FALSE(Shown(list + "Weapons/Cannon/Lock"));
    EXPECT_FALSE(Shown(list + "Weapons/RocketLauncher/Lock"));
    EXPECT_TRUE(ButtonAt(list + "Weapons/RocketLauncher").IsInteractable());
    EXPECT_TRUE(Shown(list + "Weapons/RailGun/Lock"));
    EXPECT_FALSE(ButtonAt(list + "Weapons/RailGun").IsInteractable());
    // The highlight is over the slot's weapon.
    const auto position = [&](const std::string& path) {
        return At(path).GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    };
    EXPECT_TRUE(Shown(list + "Selection"));
    EXPECT_EQ(position(list + "Selection"), position(list + "Weapons/Cannon"));

    TapAt(list + "Weapons/RailGun");
    EXPECT_TRUE(changes.empty());
    TapAt(list + "Weapons/RocketLauncher");
    EXPECT_EQ(changes, (std::vector<Change>{{"RightHand", "RocketLauncher"}}));
    EXPECT_EQ(position(list + "Selection"), position(list + "Weapons/RocketLauncher"));

    // The armour slot opens the armour entries.
    TapAt("Workshop/Slots/Body");
    TapAt(Panel + "Change");
    EXPECT_TRUE(Shown(list + "Armour"));
    EXPECT_FALSE(Shown(list + "Weapons"));
    EXPECT_EQ(position(list + "Selection"), position(list + "Armour/BodyLight"));
    TapAt(list + "Armour/BodyHeavy");
    EXPECT_EQ(bodies, (std::vector<std::string>{"BodyHeavy"}));
}

// The spawners store a choice only once the part is made, frames later; the panel shows the chosen part at once.
// Here nothing stores it at all.
TEST_F(Workshop, TheUpgradePanelShowsTheChosenPartAsSoonAsItIsChosen) {
    Boot();
    Database().Provide("LeftHand", "MachineGun");
    Database().Provide("RightHand", "Cannon");
    Database().Provide("Body", "BodyLight");
    Inventory().AddItem("RocketLauncher", 1);
    Inventory().AddItem("BodyMedium", 1);
    SetMoney(10000);
    Show();
    OpenWorkshop();
    const std::string list = "Workshop/ItemsPanel/List/";
    TapAt("Workshop/Slots/RightHand");
    ASSERT_EQ(TextAt(Panel + "Name"), "Cannon");
    TapAt(Panel + "Change");
    TapAt(list + "Weapons/RocketLauncher");
    EXPECT_EQ(TextAt(Panel + "Name"), "Rocket launcher");
    EXPECT_EQ(TextAt(Panel + "Stat"), "DAMAGE");
    EXPECT_NE(TextAt(Panel + "Values/Current"), "25") << "the cannon's damage";
    EXPECT_NE(TextAt(Panel + "Upgrade/Price"), "100") << "the cannon's price";
    // Its button buys the part shown.
    const std::string next = TextAt(Panel + "Values/Next");
    TapAt(Panel + "Upgrade");
    EXPECT_EQ(TextAt(Panel + "Values/Current"), next);
    EXPECT_LT(Money(), 10000);

    TapAt("Workshop/Slots/Body");
    TapAt(Panel + "Change");
    TapAt(list + "Armour/BodyMedium");
    EXPECT_EQ(TextAt(Panel + "Name"), "Medium armour");
    EXPECT_EQ(TextAt(Panel + "Stat"), "HEALTH");
}

// An item goes by one name: its entry in the item list reads the name that the panel and the pop-up take from the
// catalogue.
TEST_F(Workshop, EveryEntryOfTheItemListsCallsItsItemByItsCatalogueName) {
    Boot();
    Show();
    int entries = 0;
    for (const char* list : {"Workshop/ItemsPanel/List/Weapons", "Workshop/ItemsPanel/List/Armour"})
        for (engine::Transform* entry : At(list).GetTransform().Children()) {
            const std::string id = entry->Object().Name();
            const auto data = Get<game::ItemsManager>().GetItemData(id);
            ASSERT_TRUE(data) << id;
            EXPECT_EQ(TextAt(std::string(list) + "/" + id + "/Label"), game::ItemLook::Name(*data)) << id;
            ++entries;
        }
    EXPECT_EQ(entries, 7);
}

TEST_F(Workshop, ThePopUpHidesTheControlsAndItsButtonGivesAnEmptyLeftHandItsWeapon) {
    Boot();
    Get<game::LevelsManager>().IncreaseLevel();
    Show();
    // What the level's part reward does: unlock the left hand, then announce the item.
    game::EquipmentRecords::UnlockLeftHand(Database());
    screen->GetNewItem(Get<game::ItemsManager>().GetItemData("MachineGun"));
    Listen();
    EXPECT_TRUE(Shown("UnlockItem"));
    EXPECT_EQ(TextAt("UnlockItem/Frame/Name"), "Machine gun");
    EXPECT_FALSE(Shown("Start"));
    EXPECT_FALSE(Shown("MissionCounter"));
    EXPECT_FALSE(Shown("OpenWorkshop"));
    // The pop-up's button gives the weapon, not the screen's own check beside it.
    EXPECT_TRUE(changes.empty());

    TapAt("UnlockItem/Frame/Take");
    EXPECT_EQ(changes, (std::vector<Change>{{"LeftHand", "MachineGun"}}));
    EXPECT_FALSE(Shown("UnlockItem"));
    EXPECT_TRUE(Shown("Start"));
    EXPECT_TRUE(Shown("MissionCounter"));
    EXPECT_TRUE(Shown("OpenWorkshop"));

    // A left hand that holds a weapon already keeps it.
    changes.clear();
    screen->GetNewItem(Get<game::ItemsManager>().GetItemData("RailGun"));
    TapAt("UnlockItem/Frame/Take");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Shown("Start"));
}

TEST_F(Workshop, ALeftHandLeftEmptyOnAnEarlierVisitGetsItsWeaponOnTheNextOne) {
    Boot();
    // The game was left between the unlock and the pop-up's button.
    game::EquipmentRecords::UnlockLeftHand(Database());
    Show();
    Listen();
    EXPECT_EQ(changes, (std::vector<Change>{{"LeftHand", "MachineGun"}}));
    EXPECT_EQ(Database().Receive("LeftHand"), "MachineGun");

    // Shown again: nothing more to give.
    changes.clear();
    Get<game::UiManager>().HideUiElement(screen);
    game.Step();
    Show();
    game.Step(2);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Workshop, WithoutAnyMoneyTheCounterReadsZeroAndFollowsTheFirstMoney) {
    // A record with no money in it: a player who spent the item away in an older version, or a hand-edited save.
    std::ofstream(std::filesystem::path(game.saves.path) / "Inventory.database") << "";
    Boot();
    ASSERT_FALSE(Inventory().GetItem("Money"));
    Database().Provide("LeftHand", "");
    Database().Provide("RightHand", "Cannon");
    Show();
    EXPECT_EQ(TextAt("Money/Amount"), "0");

    OpenWorkshop();
    TapAt("Workshop/Slots/RightHand");
    EXPECT_TRUE(Shown(Panel + "Upgrade/Locker"));
    // An empty hand shows no icon, no name and nothing to buy.
    TapAt("Workshop/Slots/LeftHand");
    EXPECT_FALSE(At(Panel + "Icon").GetComponent<engine::ui::Image>()->Enabled());
    EXPECT_EQ(TextAt(Panel + "Name"), "");
    EXPECT_EQ(TextAt(Panel + "Stat"), "");
    EXPECT_FALSE(Shown(Panel + "Upgrade"));

    Inventory().AddItem("Money", 120);
    EXPECT_EQ(TextAt("Money/Amount"), "120");
    Inventory().RemoveItem("Money", 20);
    EXPECT_EQ(TextAt("Money/Amount"), "100");
    TapAt("Workshop/Slots/RightHand");
    EXPECT_FALSE(Shown(Panel + "Upgrade/Locker"));
}

}  // namespace
