/*
 * Turns values into JSON text and back through a codec and an untyped pointer to the value. Each
 * call builds its own context from the registry, the format and the source name, so no state
 * passes from one call to the next.
 */
#include "engine/content/RecordSerializer.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"

namespace engine {

RecordSerializer::RecordSerializer(const ClassRegistry& registry, RecordOptions options, IAssetSource* assets)
    : _registry(registry), _options(std::move(options)), _assets(assets) {}

ContentFormat RecordSerializer::Format() const {
    return ContentFormat{ContentMode::Saved, _options.typeNames, _options.assembly};
}

std::string RecordSerializer::WriteWith(const IFieldCodec& codec, const void* value, std::string_view source) const {
    WriteContext context(_registry, Format(), std::string(source));
    Json json;
    try {
        codec.Write(json, value, context);
    } catch (const ContentError&) {
        // A ContentError passes through unchanged; other standard exceptions are turned over to
        // the context's Fail.
        throw;
    } catch (const std::exception& e) {
        context.Fail(e.what());
    }
    return JsonAccess::Dump(json);
}

void RecordSerializer::ReadWith(const IFieldCodec& codec, std::string_view text, void* value,
                                std::string_view source) const {
    ReadContext context(_registry, Format(), std::string(source));
    context.SetAssets(_assets);
    Json json;
    // The codec first touches the value after the whole text is parsed, so a parse error leaves it
    // as it was.
    JsonAccess::Parse(text, context.File(), false, json);
    try {
        codec.Read(json, value, context);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        context.Fail(e.what());
    }
}

}  // namespace engine
