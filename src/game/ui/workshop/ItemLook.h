#pragma once

#include <optional>
#include <string>

#include "engine/widgets/Sprite.h"

namespace engine::ui {
class Image;
}

namespace game {

class IAttributable;

// What the workshop shows of an item record.
namespace ItemLook {

// The display name: the StaticsTag StringAttribute of exactly that class (the id beside it is a StringAttribute
// too, and must not be taken for the name); the empty text without one.
std::string Name(IAttributable& record);
// The icon: the ParametersTag SpriteAttribute; nothing without one or when it names no picture.
std::optional<engine::ui::Sprite> Icon(IAttributable& record);
// Shows the icon in the image, or hides the image when there is none (an image without a sprite would draw a plain
// block). A null record hides it too.
void ShowIcon(engine::ui::Image* image, IAttributable* record);

}  // namespace ItemLook

}  // namespace game
