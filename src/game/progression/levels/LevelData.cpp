/*
 * Ties the field names used in content to the members of three nested types: a LevelData points to
 * a LoadingData, which holds its LoadingParameters in load order. Renaming a string here breaks
 * content that uses the old name.
 */
#include "game/progression/levels/LevelData.h"

#include "engine/content/Fields.h"

namespace game {

void LoadingParameters::Describe(engine::Fields<LoadingParameters>& fields) {
    fields.Field("_assetReference", &LoadingParameters::_assetReference);
    fields.Field("_loadSceneMode", &LoadingParameters::_loadSceneMode);
    fields.Field("_isActive", &LoadingParameters::_isActive);
    fields.Field("_isUnloadable", &LoadingParameters::_isUnloadable);
}

void LoadingData::Describe(engine::Fields<LoadingData>& fields) {
    fields.Field("_loadingParameters", &LoadingData::_loadingParameters);
}

void LevelData::Describe(engine::Fields<LevelData>& fields) {
    fields.Field("_name", &LevelData::_name);
    fields.Field("_loadingData", &LevelData::_loadingData);
}

}  // namespace game
