#pragma once
// A handle to a Java object behind the Android bridge, and the values that cross it. Methods are
// looked up by name and by the exact kinds of the arguments and of the result, as JNI does: a
// String where a double is expected, or Call<bool> on a method that returns a String, throws
// AndroidJavaException (NoSuchMethodError). A Java null comes back as an empty handle (or "" for a
// String).
//
//   AndroidJavaObject manager = activity.Call<AndroidJavaObject>("getPackageManager");
//   AndroidJavaObject intent = manager.Call<AndroidJavaObject>("getLaunchIntentForPackage", name);
//   if (intent) activity.Call("startActivity", intent);

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/sdk/AndroidJavaException.h"

namespace engine::sdk {

class JavaObject;
struct JavaValue;

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(std::shared_ptr<JavaObject> object) : object_(std::move(object)) {}

    // False for a Java null.
    explicit operator bool() const { return static_cast<bool>(object_); }
    [[nodiscard]] std::string className() const;
    [[nodiscard]] const std::shared_ptr<JavaObject>& object() const { return object_; }

    template <class R = void, class... A>
    R Call(std::string_view method, const A&... args) const;
    template <class R>
    R Get(std::string_view field) const;

protected:
    JavaValue Invoke(std::string_view method, std::vector<JavaValue> args, bool isStatic) const;
    JavaValue Read(std::string_view field, bool isStatic) const;
    template <class R>
    static R Convert(JavaValue value, std::string_view member);

    std::shared_ptr<JavaObject> object_;
};

// null, boolean, int, long, float, double, String, long[], object.
struct JavaValue : std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                std::vector<std::int64_t>, AndroidJavaObject> {
    using variant::variant;

    enum Kind { Null = 0, Boolean, Int, Long, Float, Double, String, LongArray, Object };
    [[nodiscard]] Kind kind() const { return static_cast<Kind>(index()); }
    // The Java spelling of a kind, for error texts ("double", "java.lang.String").
    static const char* KindName(Kind kind);

    // C++ arguments as Java values: bool, 32- and 64-bit integers, float, double, strings,
    // long[] (vector of int64) and objects.
    template <class A>
    static JavaValue From(const A& arg) {
        if constexpr (std::is_same_v<A, bool>) return JavaValue(arg);
        else if constexpr (std::is_same_v<A, std::int32_t>) return JavaValue(arg);
        else if constexpr (std::is_integral_v<A> && std::is_signed_v<A> && sizeof(A) == 8) return JavaValue(static_cast<std::int64_t>(arg));
        else if constexpr (std::is_same_v<A, float> || std::is_same_v<A, double>) return JavaValue(arg);
        else if constexpr (std::is_convertible_v<const A&, std::string_view>) return JavaValue(std::string(std::string_view(arg)));
        else if constexpr (std::is_same_v<A, std::vector<std::int64_t>>) return JavaValue(arg);
        else if constexpr (std::is_base_of_v<AndroidJavaObject, A>) return JavaValue(static_cast<const AndroidJavaObject&>(arg));
        else static_assert(sizeof(A) == 0, "no Java kind for this argument type");
    }
};

template <class R, class... A>
R AndroidJavaObject::Call(std::string_view method, const A&... args) const {
    std::vector<JavaValue> values;
    values.reserve(sizeof...(A));
    (values.push_back(JavaValue::From(args)), ...);
    JavaValue result = Invoke(method, std::move(values), false);
    if constexpr (!std::is_void_v<R>) return Convert<R>(std::move(result), method);
}

template <class R>
R AndroidJavaObject::Get(std::string_view field) const {
    return Convert<R>(Read(field, false), field);
}

template <class R>
R AndroidJavaObject::Convert(JavaValue value, std::string_view member) {
    if constexpr (std::is_same_v<R, std::string>) {
        if (value.kind() == JavaValue::Null) return {};
    } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
        if (value.kind() == JavaValue::Null) return {};
    }
    if (auto* v = std::get_if<R>(&value)) return std::move(*v);
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(member) + " returns " +
                               JavaValue::KindName(value.kind()) + ", not the kind asked for");
}

}  // namespace engine::sdk
