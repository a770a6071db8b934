/*
 * Holds the display name and colours that belong to one rarity, with read accessors and a field
 * visitor.
 */
#pragma once
// How a rarity looks on cards and panels.

#include <string>

#include "engine/math/Color.h"
#include "game/Game/Scripts/WeaponSystem/Rarity.h"

namespace Vornay {

struct RarityData {
    // The accessor below has the same name as the enum, so the type needs its Vornay:: qualifier
    // inside this struct.
    Vornay::Rarity rarity = Vornay::Rarity::Common;
    std::string name;
    engine::Color mainColor = engine::Color::white;
    engine::Color textColor = engine::Color::white;

    [[nodiscard]] Vornay::Rarity Rarity() const { return rarity; }
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const engine::Color& MainColor() const { return mainColor; }
    [[nodiscard]] const engine::Color& TextColor() const { return textColor; }

    // The strings are the keys the visitor sees, so renaming a member needn't change them.
    template <class V>
    void Fields(V& v) {
        v("rarity", rarity);
        v("name", name);
        v("mainColor", mainColor);
        v("textColor", textColor);
    }
};

}  // namespace Vornay
