/*
 * Answers the automatic player's questions about the game by looking up the live scene objects
 * through the driver on each call, keeping nothing between calls. Button lookups give an object
 * only when the driver finds it touchable, so a caller can poll them until a tap makes sense. The
 * enemy figures all start from one list of the living, and the sight and ground tests are raycasts
 * limited to a named layer. A missing screen, player or camera comes back as null, zero, false or
 * an empty result, so callers can ask at any moment, level loads included.
 */
#include "playtest/Screens.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/cameras/Camera.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include "engine/widgets/Text.h"
#include "game/combat/devices/RangedWeaponDevice.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/HoldWeaponController.h"
#include "game/core/app/GameScope.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/FlagAttributes.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/joystick/Joystick.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/workshop/UnlockItem.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "playtest/Driver.h"

namespace playtest::screens {

namespace {

game::GameplayController* Controller(Driver& driver) { return driver.Find<game::GameplayController>(); }

// The button's object, once a finger would reach it.
engine::SceneObject* Reachable(Driver& driver, const engine::Ref<game::Button>& button) {
    return button && driver.Touchable(button->Object()) ? &button->Object() : nullptr;
}

}  // namespace

engine::SceneObject* StartButton(Driver& driver) {
    auto* workshop = driver.Find<game::WorkshopScreen>();
    return workshop ? Reachable(driver, workshop->StartMission()) : nullptr;
}

engine::SceneObject* NewItemButton(Driver& driver) {
    auto* popUp = driver.Find<game::UnlockItem>();
    // The pop-up is asked for the first button among its children, as it is found by type and not
    // by a path.
    auto* button = popUp ? popUp->GetComponentInChildren<game::Button>() : nullptr;
    return button && driver.Touchable(button->Object()) ? &button->Object() : nullptr;
}

bool LevelStarted(Driver& driver) {
    game::GameplayController* controller = Controller(driver);
    return controller && controller->IsLevelStarted();
}

bool InGameShown(Driver& driver) {
    auto* screen = driver.Find<game::InGameScreen>();
    return screen && Driver::Shown(screen->Object());
}

game::WinScreen* EndScreen(Driver& driver) { return driver.Find<game::WinScreen>(); }

// A lose screen derives from the win screen, so EndScreen finds both and only the dynamic type
// tells them apart.
bool IsLoseScreen(const game::WinScreen& screen) { return dynamic_cast<const game::LoseScreen*>(&screen) != nullptr; }

engine::SceneObject* EndButton(Driver& driver) {
    game::WinScreen* screen = EndScreen(driver);
    if (!screen || !screen->GetButton()) return nullptr;
    engine::SceneObject& button = screen->GetButton()->Object();
    return driver.Touchable(button) ? &button : nullptr;
}

std::optional<int> ShownPay(const game::WinScreen& screen) {
    if (!screen.MoneyText()) return std::nullopt;
    const std::string& text = screen.MoneyText()->GetText();
    int pay = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pay);
    // The whole text must be the number: "250" gives 250, while "250 $" stops early, an empty text
    // fails to parse and a number too large for an int is an error; all three give nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return pay;
}

int Kills(Driver& driver) {
    game::GameplayController* controller = Controller(driver);
    return controller ? controller->KilledEnemies() : 0;
}

int CurrentLevel(Driver& driver) {
    auto* scope = driver.Find<game::GameScope>();
    // The resolver is asked only once the scope is built; before that the level reads as 0.
    if (!scope || !scope->IsBuilt()) return 0;
    auto* levels = scope->GetResolver().TryResolve<game::LevelsManager>();
    return levels ? levels->CurrentLevel() : 0;
}

std::optional<engine::Vector3> PlayerPosition(Driver& driver) {
    game::Player* player = driver.Find<game::Player>();
    if (!player) return std::nullopt;
    return player->Object().GetTransform().Position();
}

namespace {

// Higher than this over the player's feet an enemy flies.
constexpr float FlyingMetres = 4;

// Every enemy not dead, shown or hidden.
std::vector<game::Enemy*> LivingEnemies(Driver& driver) {
    std::vector<game::Enemy*> living;
    // The flag makes the search take in hidden enemies too; the dead are told by their death
    // effect, since their objects may still be in the scene.
    for (game::Enemy* enemy : driver.FindAll<game::Enemy>(true))
        if (!enemy->CheckEffectsAttribute<game::DeathEffectAttribute>()) living.push_back(enemy);
    return living;
}

}  // namespace

std::optional<Target> NearestEnemy(Driver& driver, const engine::Vector3& from) {
    std::optional<Target> nearest;
    for (game::Enemy* enemy : LivingEnemies(driver)) {
        const engine::Vector3 at = enemy->Object().GetTransform().Position();
        const float distance = glm::length(at - from);
        // A shown enemy before a hidden one: the hidden ones wait behind those already fighting.
        const bool shown = enemy->Object().ActiveInHierarchy();
        // Being shown outranks distance: a shown enemy at 20 replaces a hidden one at 5, and a
        // hidden one never replaces a shown one. Distance decides only between two of the same
        // kind, and on a tie the one found first stays.
        if (!nearest || (shown && !nearest->shown) || (shown == nearest->shown && distance < nearest->distance))
            nearest = Target{at, distance, shown, at.y - from.y > FlyingMetres};
    }
    return nearest;
}

std::vector<Foe> ShownEnemies(Driver& driver, const engine::Vector3& from) {
    std::vector<Foe> shown;
    for (game::Enemy* enemy : LivingEnemies(driver)) {
        if (!enemy->Object().ActiveInHierarchy()) continue;
        const engine::Vector3 at = enemy->Object().GetTransform().Position();
        Foe foe;
        foe.position = at;
        foe.distance = glm::length(at - from);
        foe.shown = true;
        // The height is measured from the point passed in, so pass the player's feet: with those
        // at 1, an enemy at 5.5 flies and one at 5 does not.
        foe.flying = at.y - from.y > FlyingMetres;
        // The address serves as an identity only, to match a foe from one frame to the next; it is
        // not meant to be followed.
        foe.key = enemy;
        const auto* hull = enemy->Object().GetComponent<engine::Collider>();
        // Without a collider the middle is put 1.2 above the enemy's origin, and the height below
        // falls back to 1.8, so that there is still a body to aim at.
        foe.centre = hull ? hull->GetBounds().center : at + engine::Vector3{0, 1.2f, 0};
        foe.height = hull ? hull->GetBounds().size.y : 1.8f;
        if (auto health = enemy->GetAttribute<game::ParametersTag, game::HealthAttribute>())
            foe.health = health->Value();
        // The walk starts at the parent, or each enemy would find itself and count as carried; it
        // ends at the first enemy above or at the root.
        for (const engine::Transform* up = enemy->GetTransform().Parent(); up && !foe.carried; up = up->Parent())
            foe.carried = up->Object().GetComponent<game::Enemy>() != nullptr;
        shown.push_back(foe);
    }
    return shown;
}

// Hidden enemies count as well, so one coming into view does not change the sum. An enemy that
// dies leaves the list and takes whatever health it had left with it.
float EnemiesHealth(Driver& driver) {
    float health = 0;
    for (game::Enemy* enemy : LivingEnemies(driver))
        if (auto attribute = enemy->GetAttribute<game::ParametersTag, game::HealthAttribute>())
            health += attribute->Value();
    return health;
}

namespace {

engine::LayerMask NamedLayer(Driver& driver, std::string_view name) {
    const engine::LayerTable& layers = driver.Game().physics.Layers();
    // A layer mask has 32 bits, one per layer. A name that no layer bears gives the empty mask,
    // with which a ray has nothing to hit.
    for (int layer = 0; layer < 32; ++layer)
        if (layers.Name(layer) == name) return engine::LayerMask::Of(layer);
    return engine::LayerMask::None();
}

}  // namespace

bool Obstructed(Driver& driver, const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 way = to - from;
    const float distance = glm::length(way);
    // Points this close have nothing between them, and dividing by their distance below would give
    // no usable direction.
    if (distance < 1e-3f) return false;
    engine::RaycastHit hit;
    // The direction is made unit length and the ray is cut at the distance, so an obstacle beyond
    // the target does not count.
    return driver.Game().physics.Raycast(from, way / distance, hit, distance, NamedLayer(driver, "Obstacle"),
                                         engine::TriggerQuery::Ignore);
}

bool OverGround(Driver& driver, const engine::Vector3& point) {
    engine::RaycastHit hit;
    // The ray starts 2 above the point and runs 4 down, so ground from 2 above to 2 below it is
    // found. For a point at height 1 that is from 3 down to -1; the raised start keeps a point
    // slightly under the surface from missing it.
    return driver.Game().physics.Raycast(point + engine::Vector3{0, 2, 0}, {0, -1, 0}, hit, 4,
                                         NamedLayer(driver, "Ground"), engine::TriggerQuery::Ignore);
}

engine::SceneObject* JoystickArea(Driver& driver) {
    auto* joystick = driver.Find<game::Joystick>();
    return joystick && joystick->IsInteractable() ? &joystick->Object() : nullptr;
}

engine::SceneObject* AimButton(Driver& driver) {
    auto* screen = driver.Find<game::InGameScreen>();
    return screen ? Reachable(driver, screen->AimButton()) : nullptr;
}

engine::SceneObject* ReloadButton(Driver& driver) {
    auto* screen = driver.Find<game::InGameScreen>();
    if (!screen) return nullptr;
    // The right hand's button is tried first; the left one is returned only when the right cannot
    // be touched.
    if (engine::SceneObject* right = Reachable(driver, screen->ReloadRightHand())) return right;
    return Reachable(driver, screen->ReloadLeftHand());
}

std::vector<Hand> Hands(Driver& driver) {
    std::vector<Hand> hands;
    game::Player* player = driver.Find<game::Player>();
    if (!player) return hands;
    // Each hand has a hold-to-fire and a fire-on-release controller; the one that was handed the weapon counts.
    for (game::WeaponFireController* controller :
         player->Object().GetComponentsInChildren<game::WeaponFireController>(true)) {
        // Controllers without a weapon are passed over, so each hand gives one entry at most by
        // the controller in use; the search includes inactive objects, or the hand put away would
        // be missing.
        if (!controller->HasWeapon() || !controller->Gun()) continue;
        game::RangedWeaponDevice& gun = *controller->Gun();
        auto id = gun.GetAttribute<game::StaticsTag, game::IdAttribute>();
        auto lobbed = gun.GetAttribute<game::StaticsTag, game::BoolAttribute>();
        // The controller's type decides how the weapon fires. The lobbed flag is read for
        // hold-to-fire weapons only, so a fire-on-release weapon is never reported as lobbed.
        const bool holds = dynamic_cast<game::HoldWeaponController*>(controller) != nullptr;
        Hand hand{.weapon = id ? id->Value().value_or("") : std::string(),
                  .active = controller->IsActivate(),
                  .reloading = controller->IsReloading(),
                  .firesOnRelease = !holds,
                  .lobbed = holds && lobbed && lobbed->Value(),
                  .ammo = gun.CheckAmmoCounter()};
        // Putting the active hand at the front lets callers take the first entry as the weapon
        // that fires now.
        if (hand.active)
            hands.insert(hands.begin(), hand);
        else
            hands.push_back(hand);
    }
    return hands;
}

std::optional<float> PlayerHealth(Driver& driver) {
    game::Player* player = driver.Find<game::Player>();
    // No player and a player without the health attribute both end in a null here, and so in no
    // value rather than a health of 0, which would read as dead.
    auto health = player ? player->GetAttribute<game::ParametersTag, game::HealthAttribute>() : nullptr;
    if (!health) return std::nullopt;
    return health->Value();
}

engine::SceneObject* SwitchButton(Driver& driver) {
    auto* screen = driver.Find<game::InGameScreen>();
    return screen ? Reachable(driver, screen->SwitchWeapon()) : nullptr;
}

std::optional<View> MainView(Driver& driver) {
    engine::SceneObject* camera = driver.Game().world.FindWithTag("MainCamera");
    if (!camera) return std::nullopt;
    const engine::Transform& at = camera->GetTransform();
    return View{at.Position(), at.Forward(), at.Right()};
}

bool InView(Driver& driver, const engine::Vector3& point) {
    const engine::Camera* camera = engine::Camera::Main(driver.Game().world);
    if (!camera) return false;
    const engine::Vector3 at = camera->WorldToScreenPoint(point);
    const engine::Vector4 rect = camera->PixelRect();
    // A point behind the camera can still project into the picture, hence the depth test. The
    // rectangle holds x, y, width and height, and its edges count as inside: with 0, 0, 1920, 1080
    // an x of 1920 is in view and 1921 is not.
    return at.z > 0 && at.x >= rect.x && at.x <= rect.x + rect.z && at.y >= rect.y && at.y <= rect.y + rect.w;
}

std::optional<View> AimView(Driver& driver) {
    auto* controller = driver.Find<game::CameraController>();
    // This is the virtual camera that the controller keeps for aiming, not the main one, so its
    // line can differ from MainView's.
    engine::VirtualCamera* camera = controller ? controller->AimCamera() : nullptr;
    if (!camera) return std::nullopt;
    const engine::Transform& at = camera->GetTransform();
    return View{at.Position(), at.Forward(), at.Right()};
}

}  // namespace playtest::screens
