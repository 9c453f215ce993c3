#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ReadContext;
class WriteContext;

// Reads and writes one field's value from and to JSON. Made by engine/content/Fields.h for each field type.
class IFieldCodec {
public:
    virtual ~IFieldCodec() = default;
    virtual void Read(const nlohmann::ordered_json& value, void* field, ReadContext& context) const = 0;
    virtual void Write(nlohmann::ordered_json& out, const void* field, WriteContext& context) const = 0;
};

}  // namespace engine
