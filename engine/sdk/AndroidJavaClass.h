#pragma once
// A Java class behind the Android bridge, for its static methods and fields. Naming a class the
// device does not have throws AndroidJavaException (ClassNotFoundException).

#include <string_view>

#include "engine/sdk/AndroidJavaObject.h"

namespace engine::sdk {

class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(std::string_view className);

    template <class R = void, class... A>
    R CallStatic(std::string_view method, const A&... args) const {
        std::vector<JavaValue> values;
        values.reserve(sizeof...(A));
        (values.push_back(JavaValue::From(args)), ...);
        JavaValue result = Invoke(method, std::move(values), true);
        if constexpr (!std::is_void_v<R>) return Convert<R>(std::move(result), method);
    }
    template <class R>
    R GetStatic(std::string_view field) const {
        return Convert<R>(Read(field, true), field);
    }
};

}  // namespace engine::sdk
