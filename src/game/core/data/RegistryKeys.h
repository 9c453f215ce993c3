#pragma once

namespace game::RegistryKeys {

// The keys under which a level's shared objects are published in the DataManager, each by a provider in the
// level's content. Readers ask in the bucket the provider publishes in.

// Object bucket (ObjectProvider): the level's GameplayController, in each level scene.
inline constexpr const char* GameplayController = "GameplayController";
// Object bucket: the level's CameraController, on the camera rig.
inline constexpr const char* CameraController = "CameraController";
// Object bucket: the player's unit, on the player's walker.
inline constexpr const char* Player = "Player";
// Transform bucket (TransformProvider): the point on the player's walker that the target pointers measure from.
inline constexpr const char* PlayerEye = "PlayerEye";
// Transform bucket: the parent under which the player's shots are made, in each level scene.
inline constexpr const char* ProjectilesContainer = "ProjectilesContainer";

}  // namespace game::RegistryKeys
