#pragma once
// One remote-configuration value as the SDK hands it out: text, and where it came from.

#include <string>
#include <utility>

#include "engine/core/Enum.h"

namespace engine::sdk {

// StaticValue: no value anywhere (the text is empty); RemoteValue: activated from a fetch.
ENGINE_ENUM(ValueSource, StaticValue = 0, DefaultValue = 1, RemoteValue = 2)

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    [[nodiscard]] const std::string& StringValue() const { return text_; }
    [[nodiscard]] ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace engine::sdk
