/*
 * Gives a data asset one string as both its object name and its catalogue name.
 */
#include "engine/content/DataAsset.h"

namespace engine {

DataAsset::DataAsset() = default;
DataAsset::~DataAsset() = default;

void DataAsset::SetCatalogueName(std::string name) {
    SetName(name);
    // Moved last, since SetName still needs the text.
    _catalogueName = std::move(name);
}

}  // namespace engine
