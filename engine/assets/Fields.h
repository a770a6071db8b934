/*
 * One visitor interface reads and writes the fields of a type. A type's Fields hands each name and
 * member to a FieldReader or FieldWriter, whose operator() passes the member to ReadValue or
 * WriteValue, where the member's static type picks the branch at compile time. Nested records
 * repeat this with a visitor of their own, sharing the ReadContext when reading and the mode and
 * source index when writing. Strict reads end with CheckUnknown once the fields are visited.
 * References and asset pointers take different JSON forms depending on whether content is
 * authored, saved or cloned.
 */
#pragma once
// The field visitors: one `Fields(V& v)` declaration per type drives the content reader, the
// run-time JSON writer (save objects), cloning and debug printing.
//
//   template <class V> void Fields(V& v) { v("levelIndex", levelIndex); v("rooms", rooms); }
//
// Field kinds: numbers, bools, strings (std::optional<std::string> keeps "none" apart from ""),
// enums, records with Fields (vectors, colours, curves, nested records), std::vector / std::array of
// these, Ref<T> to objects and components (in-file paths, templates, or cloned trees), pointers to
// data assets (by path), and AuthoredEvent.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Json.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
// A do-nothing visitor that accepts a field of any type, so HasFields can test whether a type's
// Fields can be called without reading or writing anything.
struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};
// These traits recognise template instances by partial specialisation, so ReadValue and WriteValue
// can choose a branch with if constexpr.
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAuthoredEvent : std::false_type {};
template <class... A>
struct IsAuthoredEvent<AuthoredEvent<A...>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

namespace detail {
// The value of a JSON number as T when it is integral and within T's range.
template <class T>
bool IntegralFrom(const Json& j, T& out) {
    using L = std::numeric_limits<T>;
    // Unsigned has to be tested first: the library also reports unsigned numbers as integers, and
    // one above the int64 range would wrap in the branch below. For a uint8_t, 300 is greater than
    // 255 and is refused with out untouched.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(L::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (L::is_signed) {
            if (v < static_cast<std::int64_t>(L::min()) || v > static_cast<std::int64_t>(L::max())) return false;
        } else {
            // The sign is checked before the cast, because -1 cast to uint64_t would become a huge
            // positive number.
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(L::max())) return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 2^digits is exact in a double; the range is [-2^digits, 2^digits) for signed types.
        const double limit = std::ldexp(1.0, L::digits);
        // Whole floats such as 3.0 are accepted and 3.5 is not. For int8_t, digits is 7 and limit
        // is 128, so 127.0 and -128.0 pass while 128.0 fails. Comparing with L::max() as a double
        // would not do for int64_t, where the maximum rounds up to 2^63.
        if (!std::isfinite(d) || d != std::trunc(d) || d >= limit || d < (L::is_signed ? -limit : 0.0)) return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}
}  // namespace detail

template <class T>
concept HasFields = requires(T& t, detail::FieldProbe& v) { t.Fields(v); };

// Where a reader's references point.
struct ReadContext {
    enum class Mode {
        Authored,  // strict: wrong types and unknown fields are errors
        Runtime,   // lenient: mismatches keep defaults, unknown fields are ignored
    };
    // Names the source in errors and log lines; when it is empty, Refuse writes "JSON text"
    // instead.
    std::string file;
    Mode mode = Mode::Authored;
    // Resolves an in-file object path ("Canvas/Panel"); set by the scene and prefab builder.
    std::function<Object*(std::string_view path)> resolvePath;
    // Cloning: objects of the new tree by their index in the source tree's object list.
    const std::vector<Object*>* cloneTargets = nullptr;
};

// Turns an object reference into the requested type: the object itself, or a component on it.
template <class T>
T* ConvertReference(Object* o, int index = 0) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        // A component given where a GameObject is wanted stands for the object that owns it.
        if (auto* go = dynamic_cast<GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        return nullptr;
    } else {
        // Plain object types (Object itself) take the object as named; components and interfaces
        // are looked up on the named object.
        if constexpr (!std::is_base_of_v<Component, T>) {
            if (auto* direct = dynamic_cast<T*>(o)) return direct;
        }
        GameObject* go = dynamic_cast<GameObject*>(o);
        // A component that is itself a T is taken as it is, so a reference to the second of two
        // equal components does not slide to the first. With a non-zero index the search goes
        // through its owner instead.
        if (!go && index == 0) {
            if (auto* direct = dynamic_cast<T*>(o)) return direct;
        }
        if (!go) {
            if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
        }
        if (!go) return nullptr;
        int seen = 0;
        for (Component* c : go->components()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                // With components Transform, A, B, A and T = A, index 1 skips the first A (seen is
                // 0) and returns the last one (seen is 1).
                if (seen++ == index) return t;
            }
        }
        return nullptr;
    }
}

Object* LoadReferencedTemplate(std::string_view path);   // prefab template root (Resources)
Asset* LoadReferencedAsset(std::string_view path, const std::type_info& expected, const std::string& file,
                           const std::string& field);
Asset* CreateInlineAsset(const Json& json, const std::type_info& expected, ReadContext& ctx,
                         const std::string& field);
std::string FloatToShortest(float value);
// The same as a JSON number (the shortest text read back).
Json ShortestFloatJson(float value);
std::string DoubleToShortest(double value);

// Reads fields from one JSON object.
class FieldReader {
public:
    // The JSON object and the context are held by reference and must outlive the reader; the path
    // is copied.
    FieldReader(const Json& object, ReadContext& context, std::string fieldPath = {})
        : object_(object), ctx_(context), path_(std::move(fieldPath)) {}

    // A missing key leaves the field as it was, so defaults are whatever the target held before
    // the read.
    template <class T>
    void operator()(const char* name, T& field) {
        if (!object_.is_object()) return;
        auto it = object_.find(name);
        if (it == object_.end()) return;
        // Recorded by name alone, before the value is read, and just for strict readers because
        // CheckUnknown does nothing in the others.
        if (strict()) used_.push_back(name);
        ReadValue(*it, field, Join(name));
    }

    // Strict readers refuse fields the type does not declare (a typo would silently do nothing).
    // `extra` lists keys the caller handles itself.
    void CheckUnknown(std::initializer_list<std::string_view> extra = {}) const;

    template <class T>
    void ReadValue(const Json& j, T& out, const std::string& path);

    [[nodiscard]] bool strict() const { return ctx_.mode == ReadContext::Mode::Authored; }
    [[nodiscard]] ReadContext& context() const { return ctx_; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // Throws whatever the mode. Code that calls it without testing strict() therefore fails
    // lenient reads too, for example when an asset has the wrong type.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw ContentError(ctx_.file, path, problem);
    }
    // Strict: throws; lenient: the field keeps its value.
    void Mismatch(const std::string& path, const char* expected, const Json& got) const;
    // A number the field cannot hold. Strict: throws; lenient: the field keeps its value, with a
    // log line (the text came from outside, and its value is lost).
    void Refuse(const std::string& path, const std::string& problem) const;

private:
    // Visits the fields like FieldReader but matches them to array elements by declaration order.
    // Reordering a record's Fields therefore changes the meaning of its positional form.
    struct PositionalReader {
        FieldReader& reader;
        const Json& array;
        const std::string& base;
        std::size_t index = 0;
        template <class F>
        void operator()(const char* name, F& f) {
            if (index < array.size()) reader.ReadValue(array[index], f, base + "." + name);
            // Counts on past the end of the array, so after the visit index equals the number of
            // declared fields, which ReadValue uses to detect surplus elements. Fields beyond a
            // short array keep their values.
            ++index;
        }
    };
    // Builds the dotted path for messages: "rooms[2]" and "name" give "rooms[2].name", and a
    // top-level field is just its name.
    std::string Join(const char* name) const { return path_.empty() ? std::string(name) : path_ + "." + name; }
    template <class T>
    void ReadReference(const Json& j, Ref<T>& out, const std::string& path);

    const Json& object_;
    ReadContext& ctx_;
    std::string path_;
    std::vector<std::string> used_;
};

// The usual entry point for a whole record. The order matters: CheckUnknown compares the object's
// keys with the names the visit recorded.
template <class T>
void ReadFields(const Json& object, T& target, ReadContext& ctx, const std::string& path = {}) {
    FieldReader reader(object, ctx, path);
    target.Fields(reader);
    reader.CheckUnknown();
}

// Writes fields into one JSON object.
class FieldWriter {
public:
    enum class Mode {
        Runtime,  // save objects: plain values; references are written as null
        Clone,    // Instantiate: references as indices into the source tree or as handles
    };

    using SourceIndex = std::unordered_map<const Object*, std::size_t>;
    // The source index is kept as a pointer and must outlive the writer. Without one, references
    // in Clone mode are written as handles, even those to objects inside the tree.
    explicit FieldWriter(Mode mode = Mode::Runtime, const SourceIndex* cloneSources = nullptr)
        : mode_(mode), sources_(cloneSources) {}

    template <class T>
    void operator()(const char* name, const T& field) {
        object_[name] = WriteValue(field);
    }

    template <class T>
    Json WriteValue(const T& value) const;

    // Mutable so that the finished object can be moved out, after which the writer has nothing
    // useful left to return.
    [[nodiscard]] Json& result() { return object_; }
    [[nodiscard]] Mode mode() const { return mode_; }

private:
    Json WriteObjectRef(const Object* o) const;
    Json object_ = Json::object();
    Mode mode_;
    const SourceIndex* sources_;
};

// Takes a non-const source because Fields is declared once for reading and writing. No source
// index is passed on.
template <class T>
Json WriteFields(T& source, FieldWriter::Mode mode = FieldWriter::Mode::Runtime) {
    FieldWriter writer(mode);
    source.Fields(writer);
    return std::move(writer.result());
}

// The save objects' text: compact, fields in declaration order.
template <class T>
std::string ToJsonText(T& source) {
    return JsonText(WriteFields(source));
}

// Lenient read of run-time JSON text into an existing record; false (and a log line from the
// caller) when the text does not parse as an object.
template <class T>
bool FromJsonText(std::string_view text, T& target) {
    // A text that does not parse comes back as a discarded value, not an exception, and target is
    // untouched when false is returned. On success, fields the text does not mention keep their
    // values.
    Json j = ParseJson(text);
    if (j.is_discarded() || !j.is_object()) return false;
    ReadContext ctx;
    ctx.mode = ReadContext::Mode::Runtime;
    FieldReader reader(j, ctx);
    target.Fields(reader);
    return true;
}

// ---------------------------------------------------------------------------------------------

std::string JsonTypeName(const Json& j);

// The order of the branches matters: bool is also an integral type and has to be caught before
// that branch. A type that fits none of them stops the build at the static_assert.
template <class T>
void FieldReader::ReadValue(const Json& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            out = j.get<bool>();
        } else if (!strict() && j.is_number_integer()) {
            // Lenient input may give a bool as a whole number: 0 is false and anything else is
            // true.
            out = j.get<std::int64_t>() != 0;
        } else {
            Mismatch(path, "a bool", j);
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number()) {
            using U = std::underlying_type_t<T>;
            // The number goes into the underlying type first, so a value too large for it is
            // refused instead of being cut down to some other enumerator.
            U v{};
            if (!detail::IntegralFrom(j, v)) {
                Refuse(path, "expected a value of the enumeration, got " + JsonText(j));
                return;
            }
            if constexpr (NamedEnum<T>) {
                // An enum with metadata takes listed values only; one without accepts whatever
                // fits its underlying type.
                if (!MetaOf<T>().NameOf(static_cast<std::int64_t>(v))) {
                    Refuse(path, JsonText(j) + " is not a value of " + MetaOf<T>().typeName);
                    return;
                }
            }
            out = static_cast<T>(v);
        } else if (j.is_string()) {
            if constexpr (NamedEnum<T>) {
                if (auto v = EnumParse<T>(j.get<std::string>())) {
                    out = *v;
                    return;
                }
                // A lenient read skips an unknown name without a log line and keeps the field,
                // unlike an unknown number, which goes through Refuse.
                if (strict()) Fail(path, "'" + j.get<std::string>() + "' is not a value of " + MetaOf<T>().typeName);
            } else {
                Mismatch(path, "a number", j);
            }
        } else {
            Mismatch(path, "an enum name or number", j);
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number()) {
            // IntegralFrom writes to out on success only, so a refused number leaves the field
            // intact in a lenient read.
            if (!detail::IntegralFrom(j, out)) {
                Refuse(path, "expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                                 std::to_string(std::numeric_limits<T>::max()) + ", got " + JsonText(j));
            }
        } else {
            Mismatch(path, "an integer", j);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            const double d = j.get<double>();
            // The range is tested on the double, before the narrowing cast, because casting an
            // out-of-range double to float is undefined. 1e300 is fine for a double field but not
            // for a float.
            if (sizeof(T) == sizeof(float) ? !FitsFloat(d) : !std::isfinite(d)) {
                Refuse(path, "expected a finite number within the range of a " + std::string(sizeof(T) == 4 ? "float" : "double") +
                                 ", got " + JsonText(j));
                return;
            }
            out = static_cast<T>(d);
        } else if (j.is_string() && (j == "Infinity" || j == "-Infinity" || j == "NaN")) {
            // The run-time writer's form of values that are not finite; authored numbers are finite.
            if (strict()) Fail(path, "expected a finite number, got " + JsonText(j));
            const std::string s = j.get<std::string>();
            out = s == "NaN" ? std::numeric_limits<T>::quiet_NaN()
                             : (s[0] == '-' ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity());
        } else {
            Mismatch(path, "a number", j);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            out = j.get<std::string>();
        } else if (j.is_null() && !strict()) {
            out.clear();
        } else {
            Mismatch(path, "a string", j);
        }
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (j.is_string()) {
            out = j.get<std::string>();
        } else if (j.is_null()) {
            out.reset();
        } else {
            Mismatch(path, "a string or null", j);
        }
    } else if constexpr (detail::IsStdVector<T>::value) {
        if (!j.is_array()) {
            Mismatch(path, "an array", j);
            return;
        }
        // Elements are read into a fresh vector, so the array replaces the old contents instead of
        // merging with them, and a throw part-way leaves the field unchanged. In a lenient read an
        // element that does not match stays at its default.
        T result;
        result.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadValue(j[i], result[i], path + "[" + std::to_string(i) + "]");
        }
        out = std::move(result);
    } else if constexpr (detail::IsStdArray<T>::value) {
        if (!j.is_array()) {
            Mismatch(path, "an array", j);
            return;
        }
        if (strict() && j.size() != out.size()) {
            Fail(path, "expected " + std::to_string(out.size()) + " elements, got " + std::to_string(j.size()));
        }
        // The strict size check has already passed or thrown, so the double bound matters for
        // lenient reads: two values read into an array of three leave the third alone, and surplus
        // values are dropped.
        for (std::size_t i = 0; i < j.size() && i < out.size(); ++i) {
            ReadValue(j[i], out[i], path + "[" + std::to_string(i) + "]");
        }
    } else if constexpr (detail::IsRef<T>::value) {
        ReadReference(j, out, path);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_pointer_t<T>>) {
        using A = std::remove_pointer_t<T>;
        if (j.is_null()) {
            out = nullptr;
        } else if (j.is_string()) {
            // A missing asset already throws inside LoadReferencedAsset; the cast catches one that
            // loaded but has another type.
            A* a = dynamic_cast<A*>(LoadReferencedAsset(j.get<std::string>(), typeid(A), ctx_.file, path));
            if (!a) Fail(path, "the asset '" + j.get<std::string>() + "' is not of the field's type");
            out = a;
        } else if (j.is_object() && j.contains("$h") && ctx_.cloneTargets) {
            const auto& h = j["$h"];
            Object* o = ObjectTable::Resolve({h[0].get<std::uint32_t>(), h[1].get<std::uint32_t>()});
            out = dynamic_cast<A*>(o);
        } else if (j.is_object()) {
            A* a = dynamic_cast<A*>(CreateInlineAsset(j, typeid(A), ctx_, path));
            if (!a) Fail(path, "the inline asset is not of the field's type");
            out = a;
        } else {
            Mismatch(path, "an asset path", j);
        }
    } else if constexpr (detail::IsAuthoredEvent<T>::value) {
        const Json* listeners = &j;
        // Accepts either a bare array of listeners or an object that holds it under "listeners".
        if (j.is_object() && j.contains("listeners")) listeners = &j["listeners"];
        if (!listeners->is_array()) {
            Mismatch(path, "a list of listeners", j);
            return;
        }
        auto& list = out.persistentListeners();
        // Cleared once the outer shape is known to be right, so a mismatch keeps the old listeners
        // while a valid list replaces them.
        list.clear();
        for (std::size_t i = 0; i < listeners->size(); ++i) {
            const Json& l = (*listeners)[i];
            const std::string lp = path + "[" + std::to_string(i) + "]";
            // A malformed listener throws in lenient mode too, since Fail does not look at the
            // mode.
            if (!l.is_object() || !l.contains("method") || !l["method"].is_string()) {
                Fail(lp, "expected a listener with a target and a method name");
            }
            PersistentListener entry;
            if (l.contains("target")) ReadReference(l["target"], entry.target, lp + ".target");
            entry.method = l["method"].get<std::string>();
            if (l.contains("argument")) {
                const Json& a = l["argument"];
                // Integers must be tested before numbers in general, because is_number() is true
                // for both. The spelling thus picks the argument type: 3 becomes an int, 3.0 a
                // float, and true the int 1.
                if (a.is_number_integer()) {
                    int v = 0;
                    ReadValue(a, v, lp + ".argument");
                    entry.argument = v;
                } else if (a.is_number()) {
                    float v = 0.0f;
                    ReadValue(a, v, lp + ".argument");
                    entry.argument = v;
                } else if (a.is_string()) {
                    entry.argument = a.get<std::string>();
                } else if (a.is_boolean()) {
                    entry.argument = a.get<bool>() ? 1 : 0;
                }
            }
            list.push_back(std::move(entry));
        }
    } else if constexpr (HasFields<T>) {
        if (j.is_object()) {
            // The nested reader has its own list of used names, so its unknown-field check covers
            // this object alone, while the shared context passes on the mode and the resolvers.
            FieldReader nested(j, ctx_, path);
            out.Fields(nested);
            nested.CheckUnknown();
        } else if (j.is_array()) {
            // Positional form for small records: [x, y, z], [r, g, b, a].
            PositionalReader positional{*this, j, path};
            out.Fields(positional);
            // For a record with three fields index ends at 3, so a strict [1, 2, 3, 4] fails. A
            // shorter array is accepted in both modes.
            if (strict() && j.size() > positional.index) {
                Fail(path, "expected at most " + std::to_string(positional.index) + " elements");
            }
        } else {
            Mismatch(path, "an object", j);
        }
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the content reader");
    }
}

// First finds the object the JSON names, then lets ConvertReference turn it into a T. Asset paths
// and clone references that already have the right type return early.
template <class T>
void FieldReader::ReadReference(const Json& j, Ref<T>& out, const std::string& path) {
    // Cleared before anything is looked at, so null, and in lenient reads an unresolved path or a
    // wrong JSON type, leaves the reference empty.
    out.Reset();
    if (j.is_null()) return;
    Object* target = nullptr;
    int index = 0;
    if (j.is_string()) {
        const std::string p = j.get<std::string>();
        // For asset types a string is an asset path; for other types it names an object within the
        // file and needs resolvePath.
        if constexpr (std::is_base_of_v<Asset, T>) {
            T* a = dynamic_cast<T*>(LoadReferencedAsset(p, typeid(T), ctx_.file, path));
            if (!a) Fail(path, "the asset '" + p + "' is not of the field's type");
            out = a;
            return;
        }
        if (!ctx_.resolvePath) Fail(path, "object paths are only valid inside a scene or prefab file");
        target = ctx_.resolvePath(p);
        if (!target) {
            if (strict()) Fail(path, "no object at path '" + p + "'");
            return;
        }
    } else if (j.is_object()) {
        if (j.contains("$local") && ctx_.cloneTargets) {
            const auto k = j["$local"].get<std::size_t>();
            // k was the object's position in the source tree, so the same position in cloneTargets
            // is its copy. An index past the end leaves target null, and the reference ends up
            // empty without an error.
            if (k < ctx_.cloneTargets->size()) target = (*ctx_.cloneTargets)[k];
            if (auto* direct = dynamic_cast<T*>(target)) {
                out = direct;
                return;
            }
        } else if (j.contains("$h") && ctx_.cloneTargets) {
            const auto& h = j["$h"];
            // A handle refers to an object outside the cloned tree, so the clone shares that
            // object with the original.
            target = ObjectTable::Resolve({h[0].get<std::uint32_t>(), h[1].get<std::uint32_t>()});
            if (auto* direct = dynamic_cast<T*>(target)) {
                out = direct;
                return;
            }
        } else if (j.contains("prefab") && j["prefab"].is_string()) {
            // The reference points at the template's root, or at a component on it when T is a
            // component type.
            target = LoadReferencedTemplate(j["prefab"].get<std::string>());
            if (!target) Fail(path, "no template at '" + j["prefab"].get<std::string>() + "'");
        } else if (j.contains("path") && j["path"].is_string()) {
            if (!ctx_.resolvePath) Fail(path, "object paths are only valid inside a scene or prefab file");
            target = ctx_.resolvePath(j["path"].get<std::string>());
            if (j.contains("index")) {
                // index picks among several components of the field's type on one object: {"path":
                // "Canvas/Panel", "index": 1} means the second. A fractional, negative or too
                // large number throws in both modes.
                if (!j["index"].is_number() || !detail::IntegralFrom(j["index"], index) || index < 0) {
                    Fail(path + ".index", "expected a component index of 0 or more, got " + JsonText(j["index"]));
                }
            }
            if (!target && strict()) Fail(path, "no object at path '" + j["path"].get<std::string>() + "'");
        } else {
            Mismatch(path, "an object path, {\"prefab\": path} or null", j);
            return;
        }
    } else {
        Mismatch(path, "an object path", j);
        return;
    }
    T* converted = ConvertReference<T>(target, index);
    // The test of target separates an object of the wrong kind, which is an error in strict reads,
    // from one that was not found, which has been dealt with above.
    if (!converted && target && strict()) {
        Fail(path, "the object has no component of the expected type");
    }
    out = converted;
}

// The counterpart of ReadValue: what a branch writes has to be a form that the matching branch
// there accepts.
template <class T>
Json FieldWriter::WriteValue(const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are written as numbers, so renaming an enumerator leaves saved data readable while
        // renumbering changes its meaning.
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        // JSON has no numbers for these values, so they are written as strings that a lenient
        // ReadValue turns back and a strict one refuses.
        if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
        // Shortest text that reads back as the same float: the save's JSON texts are written this way.
        return ShortestFloatJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // A missing string is written as empty text.
        return value ? *value : std::string();
    } else if constexpr (detail::IsStdVector<T>::value || detail::IsStdArray<T>::value) {
        Json a = Json::array();
        for (const auto& e : value) a.push_back(WriteValue(e));
        return a;
    } else if constexpr (detail::IsRef<T>::value) {
        // Reading this null back empties the reference, so owners of saved records have to restore
        // their references themselves.
        if (mode_ != Mode::Clone) return nullptr;
        const Object* o = nullptr;
        if (auto* p = value.Get()) {
            if constexpr (std::is_base_of_v<Object, std::remove_pointer_t<decltype(p)>>) {
                o = p;
            } else {
                // T may be an interface that does not derive from Object; the dynamic_cast then
                // crosses over to the Object part of the same instance.
                o = dynamic_cast<const Object*>(p);
            }
        }
        return WriteObjectRef(o);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_pointer_t<T>>) {
        if (!value) return nullptr;
        // A path is preferred in both modes. An asset without one can be carried by handle while
        // cloning, but is written as null in save objects.
        if (!value->assetPath().empty()) return value->assetPath();
        if (mode_ == Mode::Clone) return WriteObjectRef(value);
        return nullptr;
    } else if constexpr (detail::IsAuthoredEvent<T>::value) {
        Json a = Json::array();
        // Listeners are copied when cloning only. The empty array of a save object clears the
        // field's listeners when it is read back.
        if (mode_ != Mode::Clone) return a;
        for (const auto& l : value.persistentListeners()) {
            Json e = Json::object();
            e["target"] = WriteObjectRef(l.target.Get());
            e["method"] = l.method;
            // The argument holds one alternative at a time, so one of these tests can match at
            // most. The stored JSON type, integer or float, is what lets ReadValue restore the
            // same alternative.
            if (auto* i = std::get_if<int>(&l.argument)) e["argument"] = *i;
            if (auto* f = std::get_if<float>(&l.argument)) e["argument"] = *f;
            if (auto* s = std::get_if<std::string>(&l.argument)) e["argument"] = *s;
            a.push_back(std::move(e));
        }
        return a;
    } else if constexpr (HasFields<T>) {
        // Passing on the mode and the source index makes references deep inside nested records map
        // to the clone as top-level ones do.
        FieldWriter nested(mode_, sources_);
        // Fields is non-const because readers use it too; this visitor takes its fields by const
        // reference and does not change them.
        const_cast<T&>(value).Fields(nested);
        return std::move(nested.result());
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the writer");
    }
}

}  // namespace engine
