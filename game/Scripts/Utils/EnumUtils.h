/*
 * Answers its questions from the engine's table of an enumeration's named values, falling back to
 * T{} when that table is empty.
 */
#pragma once
// Random, default and validity checks over an enumeration's named values.

#include "engine/core/Enum.h"
#include "engine/math/Random.h"

namespace Vornay {

class EnumUtils {
public:
    template <engine::NamedEnum T>
    static T GetRandomEnum() {
        const auto values = engine::EnumValues<T>();
        if (values.empty()) return T{};
        // The integer Range leaves out its upper bound, so three values draw index 0, 1 or 2.
        return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    template <engine::NamedEnum T>
    static T GetDefaultEnum() {
        const auto values = engine::EnumValues<T>();
        return values.empty() ? T{} : values.front();
    }

    template <engine::NamedEnum T>
    static bool IsEnumValid(T value) {
        return engine::MetaOf<T>().NameOf(static_cast<std::int64_t>(value)) != nullptr;
    }
};

}  // namespace Vornay
