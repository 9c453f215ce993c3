/*
 * Reads and writes the basic field types as JSON, and gives the codec templates their shared
 * helpers for integer ranges, class names, scene paths and assets. A reader first checks the kind
 * of the JSON value, then its range or length, and reports a mismatch through the context. The
 * code counts on Fail and FailExpected not returning: what follows a check assumes that it passed.
 * Vectors, rotations, colours and boxes all go through ReadFloats and WriteFloats, so they share
 * one number format and one length check.
 */
#include "engine/content/Codecs.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"

namespace engine {

namespace detail {

// Whole numbers written as floats are accepted: 3.0 reads as 3, while 3.5 fails. For an 8-bit
// field, 200 fails with "out of range (-128 to 127)".
std::int64_t ReadSigned(const Json& json, ReadContext& context, std::int64_t min, std::int64_t max) {
    const auto outOfRange = [&] {
        context.Fail("the number " + json.dump() + " is out of range (" + std::to_string(min) + " to " +
                     std::to_string(max) + ")");
    };
    // Must come before the is_number_integer test, which is also true for unsigned numbers:
    // reading 2^63 as signed would wrap to a negative value. Only max is compared, so min has to
    // be zero or less, as it is for the signed integer types.
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(max)) outOfRange();
        return static_cast<std::int64_t>(n);
    }
    if (json.is_number_integer()) {
        const auto n = json.get<std::int64_t>();
        if (n < min || n > max) outOfRange();
        return n;
    }
    if (json.is_number_float()) {
        const double d = json.get<double>();
        // NaN fails here because it is unequal to itself. An infinity equals its truncation and is
        // caught by the range check that follows.
        if (d != std::trunc(d)) context.FailExpected("a whole number", json);
        // 2^63 itself does not fit: compare before converting.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) outOfRange();
        const auto n = static_cast<std::int64_t>(d);
        if (n < min || n > max) outOfRange();
        return n;
    }
    context.FailExpected("a whole number", json);
}

std::uint64_t ReadUnsigned(const Json& json, ReadContext& context, std::uint64_t max) {
    const auto outOfRange = [&] {
        context.Fail("the number " + json.dump() + " is out of range (0 to " + std::to_string(max) + ")");
    };
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n > max) outOfRange();
        return n;
    }
    if (json.is_number_integer()) outOfRange();  // a negative number
    if (json.is_number_float()) {
        const double d = json.get<double>();
        if (d != std::trunc(d)) context.FailExpected("a whole number", json);
        // The limit is 2^64, the first double too large for the type. 2^64 - 1 has no exact double
        // and would round up to this same number, hence the >= against the power itself.
        // Converting an out-of-range double would be undefined, so this comes before the cast.
        if (d < 0 || d >= 18446744073709551616.0) outOfRange();
        const auto n = static_cast<std::uint64_t>(d);
        if (n > max) outOfRange();
        return n;
    }
    context.FailExpected("a whole number", json);
}

// The fallback keeps unregistered types usable in type names and messages, where "object" or a
// similar word stands in.
std::string ClassNameOr(const ClassRegistry& registry, const std::type_info& type, std::string_view otherwise) {
    const TypeInfo* info = registry.Find(type);
    return info ? info->FullName() : std::string(otherwise);
}

// Built from the object up to its root by putting each parent in front: "Gun", then "Body/Gun",
// then "Soldier/Body/Gun".
std::string ScenePathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path.insert(0, "/").insert(0, t->Object().Name());
    return path;
}

// Uses the component's actual class, not the class of the field that refers to it, so reading the
// path back looks for that class.
std::string ScenePathOf(const Component& component) {
    return ScenePathOf(component.Object()) + ":" + (component.Type() ? component.Type()->FullName() : std::string());
}

// The JSON value must already be known to be a string, because get_ref throws on other kinds; the
// codecs test this before calling. The asset is loaded at once, not deferred like a scene path,
// since the caller casts it to the field's class straight away.
std::shared_ptr<DataAsset> LoadAsset(const Json& json, ReadContext& context) {
    const std::string& name = json.get_ref<const std::string&>();
    if (!context.Assets()) context.Fail("asset \"" + name + "\": there is no catalogue to load it from here");
    std::shared_ptr<DataAsset> asset;
    try {
        asset = context.Assets()->LoadAssetNow(name);
    } catch (const ContentError& e) {
        // Reported again through this context, so the message also names the asset that was asked
        // for here.
        context.Fail("cannot load asset \"" + name + "\": " + e.what());
    }
    // A null result counts as a failure, so callers can use the returned pointer without a test.
    if (!asset) context.Fail("cannot load asset \"" + name + "\"");
    return asset;
}

void WriteAssetName(Json& json, const DataAsset& asset, WriteContext& context) {
    // Reached by Ref fields, which can only store a name. The shared_ptr codec tests for the empty
    // name itself and writes such an asset out in full instead.
    if (asset.CatalogueName().empty()) context.Fail("an asset that was not loaded by name cannot be written as a name");
    json = asset.CatalogueName();
}

}  // namespace detail

namespace {
float ReadFloat(const Json& json, ReadContext& context) {
    if (!json.is_number()) context.FailExpected("a number", json);
    const double d = json.get<double>();
    // Converting a finite double beyond the float range is undefined, so it is refused first: 1e39
    // fails, as FLT_MAX is about 3.4e38.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) context.Fail("the number " + json.dump() + " is too large");
    return static_cast<float>(d);
}

// Exactly n numbers in an array.
void ReadFloats(const Json& json, ReadContext& context, float* out, std::size_t n, std::string_view expected) {
    // The length must match exactly; a longer array is refused, not cut short.
    if (!json.is_array() || json.size() != n) context.FailExpected(expected, json);
    for (std::size_t i = 0; i < n; ++i) {
        auto at = context.Enter(i);
        out[i] = ReadFloat(json[i], context);
    }
}

void WriteFloats(Json& json, const float* values, std::size_t n) {
    json = Json::array();
    for (std::size_t i = 0; i < n; ++i) JsonAccess::SetFloat(JsonAccess::Append(json), values[i]);
}

// The -1 lets the caller test both digits of a pair before combining them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<bool>::ReadValue(const Json& json, bool& value, ReadContext& context) const {
    // No conversion from other kinds: 0, 1 and "true" are all refused.
    if (!json.is_boolean()) context.FailExpected("true or false", json);
    value = json.get<bool>();
}
void FieldCodec<bool>::WriteValue(Json& json, const bool& value, WriteContext&) const { json = value; }

void FieldCodec<float>::ReadValue(const Json& json, float& value, ReadContext& context) const {
    value = ReadFloat(json, context);
}
void FieldCodec<float>::WriteValue(Json& json, const float& value, WriteContext& context) const {
    // JSON has no form for NaN or infinity; the library would print null, which reading a number
    // refuses.
    if (!std::isfinite(value)) context.Fail("a number that is not finite cannot be written");
    JsonAccess::SetFloat(json, value);
}

void FieldCodec<double>::ReadValue(const Json& json, double& value, ReadContext& context) const {
    if (!json.is_number()) context.FailExpected("a number", json);
    // Integers are accepted as well, but beyond 2^53 they may be rounded: 9007199254740993 becomes
    // 9007199254740992.
    value = json.get<double>();
}
void FieldCodec<double>::WriteValue(Json& json, const double& value, WriteContext& context) const {
    if (!std::isfinite(value)) context.Fail("a number that is not finite cannot be written");
    json = value;
}

void FieldCodec<std::string>::ReadValue(const Json& json, std::string& value, ReadContext& context) const {
    if (!json.is_string()) context.FailExpected("a text", json);
    value = json.get_ref<const std::string&>();
}
void FieldCodec<std::string>::WriteValue(Json& json, const std::string& value, WriteContext&) const { json = value; }

void FieldCodec<Vector2>::ReadValue(const Json& json, Vector2& value, ReadContext& context) const {
    // Treats the vector as a row of floats starting at x, so its members must stay adjacent and in
    // this order; the same holds for the other vector codecs. The numbers go straight into the
    // value, so a bad second entry leaves x already changed.
    ReadFloats(json, context, &value.x, 2, "[x, y]");
}
void FieldCodec<Vector2>::WriteValue(Json& json, const Vector2& value, WriteContext&) const {
    WriteFloats(json, &value.x, 2);
}

void FieldCodec<Vector3>::ReadValue(const Json& json, Vector3& value, ReadContext& context) const {
    ReadFloats(json, context, &value.x, 3, "[x, y, z]");
}
void FieldCodec<Vector3>::WriteValue(Json& json, const Vector3& value, WriteContext&) const {
    WriteFloats(json, &value.x, 3);
}

void FieldCodec<Vector4>::ReadValue(const Json& json, Vector4& value, ReadContext& context) const {
    ReadFloats(json, context, &value.x, 4, "[x, y, z, w]");
}
void FieldCodec<Vector4>::WriteValue(Json& json, const Vector4& value, WriteContext&) const {
    WriteFloats(json, &value.x, 4);
}

void FieldCodec<Quaternion>::ReadValue(const Json& json, Quaternion& value, ReadContext& context) const {
    Vector3 degrees;
    ReadFloats(json, context, &degrees.x, 3, "Euler degrees [x, y, z]");
    // Content holds degrees and memory holds a rotation. Several sets of angles give the same
    // rotation, so the angles written later need not be the ones read.
    value = Maths::FromEuler(degrees);
}
void FieldCodec<Quaternion>::WriteValue(Json& json, const Quaternion& value, WriteContext&) const {
    const Vector3 degrees = Maths::ToEuler(value);
    WriteFloats(json, &degrees.x, 3);
}

void FieldCodec<Color>::ReadValue(const Json& json, Color& value, ReadContext& context) const {
    constexpr std::string_view Expected = "a colour [r, g, b], [r, g, b, a] or \"#rrggbb[aa]\"";
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        // Seven characters are '#' with three pairs of digits, nine add a pair for alpha. The
        // length is tested first, so text[0] exists.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') context.FailExpected(Expected, json);
        float channels[4] = {0, 0, 0, 1};
        // Takes one pair of digits per channel. For "#ff8000" the pairs start at 1, 3 and 5,
        // giving 255, 128 and 0, or 1, about 0.502 and 0 after dividing by 255. The loop ends
        // before a fourth pair, so alpha keeps its preset 1.
        for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
            const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
            if (high < 0 || low < 0) context.FailExpected(Expected, json);
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        value = Color{channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) context.FailExpected(Expected, json);
    // Alpha is preset to 1 for the three-number form. Unlike the hex form, these numbers are not
    // limited to the range 0 to 1.
    float channels[4] = {0, 0, 0, 1};
    ReadFloats(json, context, channels, json.size(), Expected);
    value = Color{channels[0], channels[1], channels[2], channels[3]};
}
void FieldCodec<Color>::WriteValue(Json& json, const Color& value, WriteContext&) const {
    // Always written as four numbers, so a colour authored as "#ff0000" comes back as [1, 0, 0,
    // 1]. Copying into an array avoids relying on how Color lays out its members.
    const float channels[4] = {value.r, value.g, value.b, value.a};
    WriteFloats(json, channels, 4);
}

void FieldCodec<Bounds>::ReadValue(const Json& json, Bounds& value, ReadContext& context) const {
    if (!json.is_object()) context.FailExpected("a box {\"center\": [x, y, z], \"size\": [x, y, z]}", json);
    // Starts from a default box, not from the current value, so a key that is left out gives that
    // default. The field is replaced only after every key has been read.
    Bounds bounds;
    for (const auto& [key, member] : json.items()) {
        auto at = context.Enter(key);
        if (key == "center")
            CodecFor<Vector3>().Read(member, &bounds.center, context);
        else if (key == "size")
            CodecFor<Vector3>().Read(member, &bounds.size, context);
        else
            context.Fail("unknown key \"" + key + "\" of a box (expected center, size)");
    }
    value = bounds;
}
void FieldCodec<Bounds>::WriteValue(Json& json, const Bounds& value, WriteContext&) const {
    json = Json::object();
    // Indexing with a new key creates the entry, which WriteFloats then turns into an array.
    WriteFloats(json["center"], &value.center.x, 3);
    WriteFloats(json["size"], &value.size.x, 3);
}

}  // namespace engine
