#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/core/attributes/IAttributable.h"

namespace game {

// The container logic, written once for the three hosts (Attributable, AttributableComponent, AttributableAsset).
// Every call from one operation to another goes through the virtual forms, so an override in a host takes effect
// everywhere.
class AttributeSet : public IAttributable {
public:
    AttributeDictionary& Attributes() override { return _attributes; }
    AttributeEvent& OnAttributeAdded() override { return _onAttributeAdded; }
    AttributeEvent& OnAttributeRemoved() override { return _onAttributeRemoved; }

protected:
    AttributeSet() = default;

    // True when the dictionary holds a list under `tag` (by tag equality).
    bool ContainTag(const ITag& tag) const { return _attributes.Contains(tag); }

    std::shared_ptr<ITag> GetTagOfClass(const TagClass& t) override;
    std::shared_ptr<IAttribute> GetAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                                    const TagClass& t1, const AttributeClass& t2) override;
    AttributeList GetAttributesOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                       const TagClass& t1, const AttributeClass& t2) override;
    void AddAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute, const TagClass& t1,
                             const AttributeClass& t2) override;
    void AddAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes, const TagClass& t1,
                              const AttributeClass& t2) override;
    void RemoveAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute, const TagClass& t1,
                                const AttributeClass& t2) override;
    void RemoveAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes, const TagClass& t1,
                                 const AttributeClass& t2) override;
    bool ContainAttributeOfClass(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute, const TagClass& t1,
                                 const AttributeClass& t2) override;
    bool ContainAttributesOfClass(std::shared_ptr<ITag> tag, const AttributeList* attributes, const TagClass& t1,
                                  const AttributeClass& t2) override;

    // Authored content or a saved record replaces this whole; the tag cache stays valid, since tags compare by
    // class.
    AttributeDictionary _attributes;

private:
    std::shared_ptr<ITag> ResolveTag(std::shared_ptr<ITag> tag, const TagClass& t1);

    std::unordered_map<std::type_index, std::shared_ptr<ITag>> _tags;
    AttributeEvent _onAttributeAdded;
    AttributeEvent _onAttributeRemoved;
};

}  // namespace game
