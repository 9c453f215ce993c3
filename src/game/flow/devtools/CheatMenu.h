#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
namespace ui {
class TextField;
}
}  // namespace engine

namespace game {

class LevelsManager;
class LoadingManager;

// A developer panel: a text field for a level number and a button that loads that level.
class CheatMenu : public engine::Component {
public:
    static void Describe(engine::Fields<CheatMenu>& fields);

    // Loads the level whose number is typed in the field and makes it current without saving. A text that is not a
    // whole number from -32768 to 32767, or a number without level data, is logged as an error and loads nothing.
    void LoadLevel();

    // The level number in a text: optional spaces around an optionally signed run of digits in the 16-bit range.
    static std::optional<std::int16_t> ParseLevelNumber(std::string_view text);

    void SetField(engine::Ref<engine::ui::TextField> field) { _field = std::move(field); }

private:
    void Construct(LoadingManager& loadingManager, LevelsManager& levelsManager);

    engine::Ref<engine::ui::TextField> _field;
    LevelsManager* _levelsManager = nullptr;
    LoadingManager* _loadingManager = nullptr;
};

}  // namespace game
