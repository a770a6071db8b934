#pragma once
// Enumerations that know their names, for logs, formatting ("{0}" of an enum prints its name) and authored content (names or numbers).
//
//   ENGINE_ENUM(CurrencyType, Coins = 0, Gems = 1)          // at namespace scope
//   struct Ease { ENGINE_NESTED_ENUM(Type, Linear, SineIn) }; // inside a class

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumMeta {
    struct Entry {
        std::string name;
        std::int64_t value;
    };
    std::string typeName;
    std::vector<Entry> entries;

    // Parses "A, B = 5, C" as the enumerator list of the macro.
    EnumMeta(std::string_view type, std::string_view enumerators);

    [[nodiscard]] const std::string* NameOf(std::int64_t value) const;
    [[nodiscard]] std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EngineEnumMeta(e) } -> std::same_as<const EnumMeta&>;
};

template <NamedEnum E>
const EnumMeta& MetaOf() {
    return EngineEnumMeta(E{});
}

// The enumerator's name, or its number when the value has no name.
template <class E>
    requires std::is_enum_v<E>
std::string EnumToString(E value) {
    const auto number = static_cast<std::int64_t>(value);
    if constexpr (NamedEnum<E>) {
        if (const std::string* name = MetaOf<E>().NameOf(number)) return *name;
    }
    return std::to_string(number);
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
    if (auto v = MetaOf<E>().ValueOf(name)) return static_cast<E>(*v);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& e : MetaOf<E>().entries) out.push_back(static_cast<E>(e.value));
    return out;
}

template <class E>
constexpr auto ToUnderlying(E e) {
    return static_cast<std::underlying_type_t<E>>(e);
}

}  // namespace engine

#define ENGINE_ENUM(Name, ...)                                                      \
    enum class Name : int { __VA_ARGS__ };                                          \
    inline const ::engine::EnumMeta& EngineEnumMeta(Name) {                         \
        static const ::engine::EnumMeta meta(#Name, #__VA_ARGS__);                  \
        return meta;                                                                \
    }

#define ENGINE_NESTED_ENUM(Name, ...)                                               \
    enum class Name : int { __VA_ARGS__ };                                          \
    friend const ::engine::EnumMeta& EngineEnumMeta(Name) {                         \
        static const ::engine::EnumMeta meta(#Name, #__VA_ARGS__);                  \
        return meta;                                                                \
    }
