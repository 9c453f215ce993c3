#pragma once

// Out-of-line access to JSON values, so that headers (codec templates, game codecs) need only json_fwd.hpp.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

namespace JsonAccess {

// Parses a whole text into `out`; a text that is not JSON throws ContentError naming `file`, the line and column.
void Parse(std::string_view text, const std::string& file, bool allowComments, Json& out);
// Compact text: no whitespace, members in order.
std::string Dump(const Json& value);

bool IsNull(const Json& value);
bool IsObject(const Json& value);
// What the value is, for messages: "a number", "a text", "an object"...
std::string Describe(const Json& value);

// Elements of an array, or members of an object, in order.
std::size_t Size(const Json& value);
const Json& Element(const Json& array, std::size_t index);
const std::string& Key(const Json& object, std::size_t index);
const Json& Value(const Json& object, std::size_t index);
// The member with that key, or null.
const Json* Member(const Json& object, std::string_view key);

// The value when it is of that kind, else nothing.
const std::string* AsString(const Json& value);

// Writing. Append and Add turn a null value into an array or object first.
void SetNull(Json& value);
void Set(Json& value, bool b);
void Set(Json& value, std::int64_t n);
void Set(Json& value, std::uint64_t n);
void Set(Json& value, double number);
// Written with the fewest digits that read back as the same float: 0.1f is written as 0.1.
void SetFloat(Json& value, float number);
void Set(Json& value, std::string_view text);
void SetEmptyObject(Json& value);
Json& Append(Json& array);
Json& Add(Json& object, std::string_view key);

}  // namespace JsonAccess
}  // namespace engine
