#pragma once
// What stands behind an AndroidJavaObject or AndroidJavaClass handle: the stand-in device's
// activity, package manager, intents, vibrator and the publisher's plug-in implement this.

#include <span>
#include <string>
#include <string_view>

#include "engine/sdk/AndroidJavaObject.h"

namespace engine::sdk {

class JavaObject {
public:
    virtual ~JavaObject() = default;

    [[nodiscard]] virtual std::string className() const = 0;
    // Throws AndroidJavaException for an unknown method or argument kinds.
    virtual JavaValue Call(std::string_view method, std::span<const JavaValue> args, bool isStatic);
    virtual JavaValue Field(std::string_view field, bool isStatic);

    // True when the value is a (non-null) object of that Java class.
    static bool IsObjectOf(const JavaValue& value, std::string_view className);

protected:
    // True when the arguments have exactly these kinds (a null stands for any String or object).
    static bool Matches(std::span<const JavaValue> args, std::initializer_list<JavaValue::Kind> kinds);

    [[noreturn]] void NoSuchMethod(std::string_view method, std::span<const JavaValue> args) const;
    [[noreturn]] void NoSuchField(std::string_view field) const;
};

}  // namespace engine::sdk
