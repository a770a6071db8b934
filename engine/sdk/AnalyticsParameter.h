#pragma once
// One named parameter of an analytics event: a string, a 64-bit integer or a double.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine::sdk {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string name_, std::string value_) : name(std::move(name_)), value(std::move(value_)) {}
    AnalyticsParameter(std::string name_, std::string_view value_) : name(std::move(name_)), value(std::string(value_)) {}
    AnalyticsParameter(std::string name_, const char* value_) : name(std::move(name_)), value(std::string(value_)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AnalyticsParameter(std::string name_, I value_) : name(std::move(name_)), value(static_cast<std::int64_t>(value_)) {}
    template <std::floating_point F>
    AnalyticsParameter(std::string name_, F value_) : name(std::move(name_)), value(static_cast<double>(value_)) {}
    // The SDK has no bool parameter; callers choose how to write one.
    AnalyticsParameter(std::string, bool) = delete;
};

}  // namespace engine::sdk
