#pragma once
// A Java exception that crossed the bridge: its text names the Java class ("java.lang.
// NoSuchMethodError: ..."), as callers log it.

#include <stdexcept>

namespace engine::sdk {

class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::sdk
