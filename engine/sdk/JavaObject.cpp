#include "engine/sdk/JavaObject.h"

#include "engine/sdk/AndroidJavaClass.h"
#include "engine/sdk/AndroidDevice.h"

namespace engine::sdk {

const char* JavaValue::KindName(Kind kind) {
    switch (kind) {
        case Null: return "null";
        case Boolean: return "boolean";
        case Int: return "int";
        case Long: return "long";
        case Float: return "float";
        case Double: return "double";
        case String: return "java.lang.String";
        case LongArray: return "long[]";
        case Object: return "java.lang.Object";
    }
    return "?";
}

std::string AndroidJavaObject::className() const { return object_ ? object_->className() : std::string("null"); }

JavaValue AndroidJavaObject::Invoke(std::string_view method, std::vector<JavaValue> args, bool isStatic) const {
    if (!object_) throw AndroidJavaException("java.lang.NullPointerException: " + std::string(method) + " on a null object");
    return object_->Call(method, args, isStatic);
}

JavaValue AndroidJavaObject::Read(std::string_view field, bool isStatic) const {
    if (!object_) throw AndroidJavaException("java.lang.NullPointerException: " + std::string(field) + " of a null object");
    return object_->Field(field, isStatic);
}

// Throwing here means a class handle that was built this way has an object behind it.
AndroidJavaClass::AndroidJavaClass(std::string_view className) {
    object_ = AndroidDevice::Get().FindClass(className);
    if (!object_) throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(className));
}

JavaValue JavaObject::Call(std::string_view method, std::span<const JavaValue> args, bool) { NoSuchMethod(method, args); }

JavaValue JavaObject::Field(std::string_view field, bool) { NoSuchField(field); }

// Sizes are compared first so that `kind` can advance in step with the arguments without running
// past its end. Kinds are not converted: an Int is refused where a Double is expected. For
// {String, Double}, (null, 1.5) matches but ("a", null) does not.
bool JavaObject::Matches(std::span<const JavaValue> args, std::initializer_list<JavaValue::Kind> kinds) {
    if (args.size() != kinds.size()) return false;
    auto kind = kinds.begin();
    for (const JavaValue& arg : args) {
        const bool nullable = *kind == JavaValue::String || *kind == JavaValue::Object || *kind == JavaValue::LongArray;
        if (arg.kind() != *kind && !(nullable && arg.kind() == JavaValue::Null)) return false;
        ++kind;
    }
    return true;
}

bool JavaObject::IsObjectOf(const JavaValue& value, std::string_view className) {
    // The null test comes before the name test because className() of a null handle returns the
    // text "null". Names must be equal, so a subclass does not match.
    const auto* object = std::get_if<AndroidJavaObject>(&value);
    return object && *object && object->className() == className;
}

void JavaObject::NoSuchMethod(std::string_view method, std::span<const JavaValue> args) const {
    // Lists the kinds actually passed, so a null followed by a Double reads "(null, double)".
    std::string signature;
    for (const JavaValue& arg : args) {
        if (!signature.empty()) signature += ", ";
        signature += JavaValue::KindName(arg.kind());
    }
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + className() + "." + std::string(method) + "(" +
                               signature + ")");
}

void JavaObject::NoSuchField(std::string_view field) const {
    throw AndroidJavaException("java.lang.NoSuchFieldError: " + className() + "." + std::string(field));
}

}  // namespace engine::sdk
