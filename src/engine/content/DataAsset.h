#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {

// Base of authored configuration classes. A file "<name>.asset.json" under content/ holds one data asset; its
// "$type" names the class. One loaded through the catalogue is named by its catalogue name and shared by everything
// that refers to that name.
class DataAsset : public engine::Object {
public:
    DataAsset();
    ~DataAsset() override;

    // The name it was loaded under (empty for one made in code or written inline); references are saved by it.
    const std::string& CatalogueName() const { return _catalogueName; }
    void SetCatalogueName(std::string name);

private:
    std::string _catalogueName;
};

}  // namespace engine
