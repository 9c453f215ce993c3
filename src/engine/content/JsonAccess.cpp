/*
 * Wraps nlohmann's JSON in plain functions that parse, dump, describe, read and write values. A
 * text that does not parse leaves as a ContentError, while the readers by position throw on a
 * wrong kind or index. The functions keep no state: the references and pointers they return point
 * into the value passed in.
 */
#include "engine/content/JsonAccess.h"

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content/ContentError.h"

namespace engine::JsonAccess {

void Parse(std::string_view text, const std::string& file, bool allowComments, Json& out) {
    try {
        // Assigned only once the whole text has parsed, so `out` keeps its old value on an error.
        out = Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
    } catch (const Json::parse_error& e) {
        // nlohmann's text starts with its own error id; the rest says where and what.
        std::string what = e.what();
        // Skips the id together with the two characters matched: "[json.exception.parse_error.101]
        // parse error at" becomes "parse error at".
        if (const auto id = what.find("] "); id != std::string::npos) what = what.substr(id + 2);
        throw ContentError(file, "", "not valid JSON: " + what);
    } catch (const Json::exception& e) {
        throw ContentError(file, "", std::string("not valid JSON: ") + e.what());
    }
}

// Bytes that are not valid UTF-8 come out as a replacement character; the library's default
// handler would throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool IsNull(const Json& value) { return value.is_null(); }
bool IsObject(const Json& value) { return value.is_object(); }

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "the number " + value.dump();
        case Json::value_t::string: {
            std::string text = value.get_ref<const std::string&>();
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            return "the text \"" + text + "\"";
        }
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// nlohmann gives a number or a text the size 1, so kinds without elements are turned into 0 here.
std::size_t Size(const Json& value) { return value.is_array() || value.is_object() ? value.size() : 0; }

const Json& Element(const Json& array, std::size_t index) { return array.get_ref<const Json::array_t&>().at(index); }

namespace {
// The ordered map is a vector underneath: members are reached by position (its at() takes a key).
const auto& MemberAt(const Json& object, std::size_t index) {
    const auto& members = object.get_ref<const Json::object_t&>();
    // Iterator arithmetic checks no bounds, unlike the at() used by Element.
    if (index >= members.size()) throw std::out_of_range("member index out of range");
    return *(members.begin() + static_cast<std::ptrdiff_t>(index));
}
}  // namespace

const std::string& Key(const Json& object, std::size_t index) { return MemberAt(object, index).first; }

const Json& Value(const Json& object, std::size_t index) { return MemberAt(object, index).second; }

const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [k, v] : object.get_ref<const Json::object_t&>())
        if (k == key) return &v;
    return nullptr;
}

const std::string* AsString(const Json& value) {
    return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}

void SetNull(Json& value) { value = nullptr; }
void Set(Json& value, bool b) { value = b; }
void Set(Json& value, std::int64_t n) { value = n; }
void Set(Json& value, std::uint64_t n) { value = n; }
void Set(Json& value, double number) { value = number; }

void SetFloat(Json& value, float number) {
    // The shortest text that reads back as this float, read as a double: so 0.1f is saved as 0.1.
    char text[32];
    // to_chars writes no terminator, so one byte is held back for the one strtod needs. Converting
    // 0.1f straight to double would save 0.10000000149011612.
    const auto result = std::to_chars(text, text + sizeof(text) - 1, number);
    *result.ptr = '\0';
    value = std::strtod(text, nullptr);
}

void Set(Json& value, std::string_view text) { value = std::string(text); }
void SetEmptyObject(Json& value) { value = Json::object(); }

// A value of any other kind is replaced by an empty array, not just null. Elements sit in a
// vector, so the next Append may invalidate the reference returned.
Json& Append(Json& array) {
    if (!array.is_array()) array = Json::array();
    array.push_back(nullptr);
    return array.back();
}

// A key already present gives its existing member, value kept; a new one starts as null. A later
// Add may move the members and invalidate the reference.
Json& Add(Json& object, std::string_view key) {
    if (!object.is_object()) object = Json::object();
    return object[std::string(key)];
}

}  // namespace engine::JsonAccess
