/*
 * Reads the name and icon attributes of an item record and puts the icon into an image, turning a
 * missing attribute into empty text or no value.
 */
#include "game/ui/workshop/ItemLook.h"

#include <memory>

#include "engine/widgets/Image.h"
#include "game/core/attributes/IAttributable.h"
#include "game/core/attributes/RenderAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"

namespace game::ItemLook {

std::string Name(IAttributable& record) {
    // The probe stands for the exact class wanted; tag and type alone would also fit the id.
    const auto probe = std::make_shared<StringAttribute>();
    const std::shared_ptr<StringAttribute> name = record.GetAttribute<StaticsTag, StringAttribute>(nullptr, probe);
    return name ? name->Value().value_or(std::string()) : std::string();
}

std::optional<engine::ui::Sprite> Icon(IAttributable& record) {
    const std::shared_ptr<SpriteAttribute> icon = record.GetAttribute<ParametersTag, SpriteAttribute>();
    if (!icon || icon->Value().Empty()) return std::nullopt;
    return icon->Value();
}

void ShowIcon(engine::ui::Image* image, IAttributable* record) {
    if (!image) return;
    const std::optional<engine::ui::Sprite> icon = record ? Icon(*record) : std::nullopt;
    // Without an icon the image keeps its previous sprite but is disabled; the next icon replaces
    // it before the image is enabled.
    if (icon) image->SetSprite(*icon);
    image->SetEnabled(icon.has_value());
}

}  // namespace game::ItemLook
