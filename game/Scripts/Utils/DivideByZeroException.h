#pragma once
// Division of a value pair by zero: one of the few errors the game throws.

#include <stdexcept>

namespace Vornay {

class DivideByZeroException : public std::runtime_error {
public:
    DivideByZeroException() : std::runtime_error("Attempted to divide by zero.") {}
};

}  // namespace Vornay
