#pragma once

#include <string>
#include <string_view>

#include "engine/content/Codecs.h"
#include "engine/content/Context.h"

namespace engine {

struct RecordOptions {
    // "$type" first in every object of a registered class, lists as {"$type": "List[...]", "$values": [...]}, maps
    // with "$type" first. Off: plain JSON.
    bool typeNames = true;
    // Appended to class names in "$type" as ", <assembly>" when not empty.
    std::string assembly;
};

// Writes and reads saved records over the classes' field lists: compact JSON, members in field order. Reading
// makes only registered classes of the kind each place expects, and any malformed text gives a ContentError naming
// `source` and the place in it.
class RecordSerializer {
public:
    explicit RecordSerializer(const ClassRegistry& registry, RecordOptions options = {},
                              IAssetSource* assets = nullptr);

    template <class V>
    std::string Write(const V& value, std::string_view source = "record") const {
        return WriteWith(CodecFor<V>(), &value, source);
    }
    // A new value read from the text.
    template <class V>
    V Read(std::string_view text, std::string_view source = "record") const {
        V value{};
        ReadWith(CodecFor<V>(), text, &value, source);
        return value;
    }
    // Reads into an existing value; after an error it may be partly read.
    template <class V>
    void ReadInto(std::string_view text, V& value, std::string_view source = "record") const {
        ReadWith(CodecFor<V>(), text, &value, source);
    }

    const RecordOptions& Options() const { return _options; }

private:
    ContentFormat Format() const;
    std::string WriteWith(const IFieldCodec& codec, const void* value, std::string_view source) const;
    void ReadWith(const IFieldCodec& codec, std::string_view text, void* value, std::string_view source) const;

    const ClassRegistry& _registry;
    RecordOptions _options;
    IAssetSource* _assets;
};

}  // namespace engine
