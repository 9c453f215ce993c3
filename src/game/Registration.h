#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// Registers every class of the game that content, saves or the container can name.
void RegisterClasses(engine::ClassRegistry& registry);

// Tags, attributes, the three attribute containers and the attribute handlers.
void RegisterAttributeClasses(engine::ClassRegistry& registry);
// Asset contracts, providers, the assets service and manager, spawn objects and their installers.
void RegisterAssetClasses(engine::ClassRegistry& registry);
// The run-time object registry, the data providers, the file store and their installers.
void RegisterDataClasses(engine::ClassRegistry& registry);
// The shared extensions of the application folder: the selectables group and the layout size fitters.
void RegisterExtensionClasses(engine::ClassRegistry& registry);
// The touch samples, touches, the touch-action wrapper, pointer targets and the input manager with its installer.
void RegisterInputClasses(engine::ClassRegistry& registry);
// The sound data, the audio configuration, the audio manager and its installer, and the audio players. Needs the
// attribute and asset classes registered first.
void RegisterSoundClasses(engine::ClassRegistry& registry);
// The animator wrapper, its state behaviour and the enemy units' animation driver. Needs the engine's animation
// classes registered first.
void RegisterUnitAnimationClasses(engine::ClassRegistry& registry);
// Units, the encounter spots and their spot point, the damage receivers and explosions. Needs the attribute classes
// registered first.
void RegisterUnitClasses(engine::ClassRegistry& registry);
// The start-up: frame pacing, the bootstrap, the root scope, the game manager, the application events and their
// installers.
void RegisterStartupClasses(engine::ClassRegistry& registry);
// The weapon parameter attributes, the muzzle marker, the shots (projectiles, bullets, trails and tracers) and the
// enemy weapons, with the momentary show of muzzle flashes. Needs the attribute, asset and unit classes registered
// first.
void RegisterWeaponClasses(engine::ClassRegistry& registry);
// The devices with their markers, handlers and the active-device attribute; the characters with their tag, data,
// attribute and handler, and the characters manager with its installer. Needs the attribute and weapon classes and
// the engine's render and animation classes registered first.
void RegisterDeviceClasses(engine::ClassRegistry& registry);
void RegisterDeviceCommandClasses(engine::ClassRegistry& registry);
// The UI framework: elements, layer containers, the UI manager with its configuration and installer, screens and
// buttons. Needs the input and asset classes registered first.
void RegisterUiFrameworkClasses(engine::ClassRegistry& registry);
// The level's screens: loading, win and lose, the in-game screen and its panels, the tutorial and joystick elements.
void RegisterHudClasses(engine::ClassRegistry& registry);
// The workshop screen between levels and its panels: upgrades, item lists, the new-item pop-up, the road map and
// the money counter. Needs the UI framework's classes registered first.
void RegisterWorkshopClasses(engine::ClassRegistry& registry);
// The level's flow: the gameplay controller, the level behaviours and the event trigger. Needs the UI framework,
// the joystick and the progression classes registered first.
void RegisterLevelFlowClasses(engine::ClassRegistry& registry);
// Items, the inventory, tokens, prices, rewards, upgrades, levels, scene loading, quests and analytics, with their
// installers.
void RegisterProgressionClasses(engine::ClassRegistry& registry);
// The direction-provider interface and the on-screen joystick. Needs the input classes registered first.
void RegisterJoystickClasses(engine::ClassRegistry& registry);
// The camera controller of a level's rig and the canvas camera receiver.
void RegisterCameraClasses(engine::ClassRegistry& registry);
// The player's movement, aim rotation, camera follower and animation driver. Needs the unit and unit animation
// classes registered first.
void RegisterPlayerClasses(engine::ClassRegistry& registry);
// flow/devtools and the restart button: the developer tools placed in developer scenes.
void RegisterDevToolsClasses(engine::ClassRegistry& registry);

}  // namespace game
