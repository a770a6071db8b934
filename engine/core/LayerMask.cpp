/*
 * Maps the 32 layer numbers to names and back, and builds masks from names. Lookups and
 * SetLayerName go through Names(), which first lets the installed provider fill the table, while
 * Storage() gives the table without that step.
 */
#include "engine/core/LayerMask.h"

namespace engine {

namespace {

struct NameProvider {
    void (*provide)() = nullptr;
    bool done = false;
    bool running = false;
};

NameProvider& Provider() {
    static NameProvider provider;
    return provider;
}

std::array<std::string, 32>& Storage() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

std::array<std::string, 32>& Names() {
    auto& p = Provider();
    // `done` is set before the call and `running` blocks re-entry, so a provider that calls
    // SetLayerName reaches the table instead of starting itself again.
    if (p.provide && !p.done && !p.running) {
        p.done = true;
        p.running = true;
        p.provide();
        p.running = false;
    }
    return Storage();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        // "Water" (4) and "UI" (5) give 16 | 32 = 48; an unknown name adds no bit.
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::SetNameProvider(void (*provider)()) {
    Provider().provide = provider;
    Provider().done = false;
}

void LayerMask::ResetNames() {
    Provider().done = false;
    // Uses Storage(), because Names() could run the provider in the middle of the reset.
    auto& n = Storage();
    n = {};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

}  // namespace engine
