#pragma once
// The 32 object layers by name, and masks of them. The names come from the physics settings.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}
    constexpr operator std::uint32_t() const { return value; }
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }

    // -1 for unknown names.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    [[nodiscard]] static std::string LayerToName(int layer);
    [[nodiscard]] static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only; the provider runs again at the next read.
    static void ResetNames();
    // Runs once before names are first read, so that the project's settings can fill them in
    // (the physics service installs it).
    static void SetNameProvider(void (*provider)());

    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

}  // namespace engine
