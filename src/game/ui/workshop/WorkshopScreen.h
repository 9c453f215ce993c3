#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"
#include "game/ui/framework/AbstractScreen.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Button;
class DatabaseManager;
class ItemData;
class ItemsManager;
class LevelsManager;
class MissionPanel;
class UnlockItem;
class WeaponPanel;

// The screen between levels, over the 3D view of the player: the three equipment slots with their locks, the
// upgrade panel of the slot opened last, the item lists, the new-item pop-up, the mission counter and the start
// button. It stores no choice itself: it raises OnWeaponChanged and OnBodyChanged, and the spawners record the
// choice under the slot's key and change the player's equipment. A slot is available once its key is stored.
class WorkshopScreen : public AbstractScreen {
public:
    static void Describe(engine::Fields<WorkshopScreen>& fields);

    // The start button: the gameplay controller starts the level on its press.
    const engine::Ref<game::Button>& StartMission() const { return _startMission; }
    bool IsConstructed() const { return _isConstructed; }
    // The slot opened last ("RightHand", "LeftHand" or "Body"); empty before the first opening.
    const std::string& Hand() const { return _hand; }

    // Writes the mission's text into the screen's banner.
    void SetMissionText(const std::string& missionText);
    // The level's part reward yielded an item: the counter, the start button and the open-workshop control are
    // hidden behind the pop-up until its button is pressed.
    void GetNewItem(const std::shared_ptr<ItemData>& itemData);
    // The pop-up's button: gives a newly unlocked, still empty left hand its default weapon and brings the hidden
    // controls back.
    void EnableDisabledObjects();
    // The mission counter and the slots' locks, once injected.
    engine::Routine CheckActiveButton();

    // The slot buttons: fills the upgrade panel with the item of that slot and shows it.
    void OpenWeaponPanel(const std::string& hand);
    void OpenWorkshop();
    void CloseWorkshop();
    // A weapon entry of the list: puts the part in the slot opened last. When the other hand holds that part, the
    // hands swap: the other hand first receives this slot's weapon, so that no part is held twice. The upgrade panel
    // shows the part at once (the spawners store the choice only once the part is made).
    void SetWeapon(const std::string& part);
    void SetBody(const std::string& part);

    // (hand, part): a weapon part (item id) is to be put in a hand.
    engine::Event<const std::string&, const std::string&> OnWeaponChanged;
    // (part): an armour part is to be worn.
    engine::Event<const std::string&> OnBodyChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(DatabaseManager& databaseManager, ItemsManager& itemsManager, LevelsManager& levelsManager);
    engine::Routine EnableFlow();
    void OnStartMissionDown() { Display(); }
    // The item id a slot holds: the stored one, else the slot's default.
    std::string Stored(const std::string& hand) const;
    void ShowControls(bool shown);
    // Fills the upgrade panel, while it shows that slot, with the part just chosen for it.
    void ShowChosen(const std::string& hand, const std::string& part);
    // An armour entry raises OnBodyChanged itself; the screen hears it too, while enabled.
    void BodyChosen(const std::string& part);

    engine::Ref<game::Button> _startMission;
    engine::Ref<WeaponPanel> _weaponPanel;
    engine::Ref<UnlockItem> _unlockItem;
    engine::Ref<engine::ui::Text> _missionText;
    engine::Ref<engine::SceneObject> _levelCounter;
    engine::Ref<engine::SceneObject> _openWorkchop;
    engine::Ref<MissionPanel> _missionPanel;
    engine::Ref<game::Button> _leftHandButton;
    engine::Ref<engine::SceneObject> _leftHandButtonLock;
    engine::Ref<game::Button> _bodyArmorButton;
    engine::Ref<engine::SceneObject> _bodyArmorButtonLock;

    DatabaseManager* _databaseManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    std::string _hand;
    bool _isConstructed = false;
    // The new-item pop-up is up and its button will give the left hand its weapon.
    bool _isNewItemShown = false;
};

}  // namespace game
