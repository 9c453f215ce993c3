#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/widgets/Text.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/TextAttributes.h"

namespace game {

// A hook on an integer attribute under an authored tag; subclasses react in OnValueChangedHandler.
class IntAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<IntAttributeHandler>& fields);

    void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

protected:
    // Looks the attribute up while none is cached, then follows its changes.
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChangedHandler(std::int32_t value) {}

private:
    std::shared_ptr<ITag> _tag;
    std::shared_ptr<IntAttribute> _intAttribute;
};

// Shows a text attribute under an authored tag in a text widget: its current text at each enabling, then every
// change. A none text shows as empty.
class StringAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<StringAttributeHandler>& fields);

    void SetText(engine::Ref<engine::ui::Text> text) { _text = std::move(text); }
    void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnStringAttributeChanged(const OptionalText& text);

private:
    void Show(const OptionalText& text);

    engine::Ref<engine::ui::Text> _text;
    std::shared_ptr<ITag> _tag;
    std::shared_ptr<StringAttribute> _stringAttribute;
};

}  // namespace game
