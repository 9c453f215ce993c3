#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {
class SceneObject;
}

namespace game {
class WinScreen;
}

namespace playtest {

class Driver;

// What the player reads off the game's screens and world. Looking only: every action goes through the driver's
// fingers.
namespace screens {

// The start button of the shown workshop screen, once a finger would reach it; null before.
engine::SceneObject* StartButton(Driver& driver);
// The button of the workshop's new-item pop-up while it is shown (it covers the start button); null otherwise.
engine::SceneObject* NewItemButton(Driver& driver);
// Whether the level's controller has started the level.
bool LevelStarted(Driver& driver);
// Whether the in-game screen is shown.
bool InGameShown(Driver& driver);
// The shown win or lose screen (a lose screen is a kind of win screen), or null.
game::WinScreen* EndScreen(Driver& driver);
bool IsLoseScreen(const game::WinScreen& screen);
// The end screen's button, once a finger would reach it; null before.
engine::SceneObject* EndButton(Driver& driver);
// The pay the end screen shows; nothing while its text is not a whole number.
std::optional<int> ShownPay(const game::WinScreen& screen);
// The enemies killed in the level so far, by the level's own count.
int Kills(Driver& driver);
// The level being played, or 0 before the levels store is up.
int CurrentLevel(Driver& driver);

// Where the player's body stands; nothing without one.
std::optional<engine::Vector3> PlayerPosition(Driver& driver);
// The nearest living enemy, hidden ones too (an encounter spot shows its enemies only as the player comes near).
struct Target {
    engine::Vector3 position{0};
    float distance = 0;
    bool shown = false;
    // Flying: high over the ground the player stands on.
    bool flying = false;
};
std::optional<Target> NearestEnemy(Driver& driver, const engine::Vector3& from);
// Every living enemy that is shown, each with the same figures and a key that stays the same while it lives.
struct Foe : Target {
    const void* key = nullptr;
    // The middle of its hull, where an aim meets it.
    engine::Vector3 centre{0};
    float height = 0;
    float health = 0;
    // Carried by another enemy (a rider in a truck's bed): it goes down with its carrier, unkilled.
    bool carried = false;
};
std::vector<Foe> ShownEnemies(Driver& driver, const engine::Vector3& from);
// The health left in all living enemies: it falls with each hit.
float EnemiesHealth(Driver& driver);

// Whether an obstacle (a collider on the "Obstacle" layer) stands between the two points.
bool Obstructed(Driver& driver, const engine::Vector3& from, const engine::Vector3& to);
// Whether the ground (the "Ground" layer) lies under the point.
bool OverGround(Driver& driver, const engine::Vector3& point);

// The joystick's touch area while the player may walk; null otherwise.
engine::SceneObject* JoystickArea(Driver& driver);
// The in-game screen's aim button and the shown reload button, once a finger would reach them; null otherwise.
engine::SceneObject* AimButton(Driver& driver);
engine::SceneObject* ReloadButton(Driver& driver);
// A hand of the player's that holds a weapon, as its counter and its fire controller show it.
struct Hand {
    std::string weapon;  // the weapon's item id
    bool active = false;
    bool reloading = false;
    // A weapon that fires once each time the aim is let go, rather than while the aim is held.
    bool firesOnRelease = false;
    // A weapon whose shells fall as they fly: they burst on the ground, and miss what flies.
    bool lobbed = false;
    int ammo = 0;
};
// The hands that hold a weapon, the active one first; none while the player has no weapon.
std::vector<Hand> Hands(Driver& driver);
// The player's health; nothing without a body.
std::optional<float> PlayerHealth(Driver& driver);
// The in-game screen's button that hands over to the other hand, once a finger would reach it; null otherwise.
engine::SceneObject* SwitchButton(Driver& driver);
// Where the view is and where it looks: the main camera, which the aim turns.
struct View {
    engine::Vector3 position{0};
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 right{1, 0, 0};
};
std::optional<View> MainView(Driver& driver);
// Whether the point is on the screen: in front of the main camera and within its picture.
bool InView(Driver& driver, const engine::Vector3& point);
// The aim camera's line while the player aims: the weapon's crosshair sweep starts there and runs along its forward,
// so an aim is on a target when this line meets it. Nothing while no aim camera is set.
std::optional<View> AimView(Driver& driver);

}  // namespace screens

}  // namespace playtest
