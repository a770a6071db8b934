/*
 * Defines the tags and the bitwise operators that let one value hold several screens.
 */
#pragma once
// Bit flags naming the screens whose on-screen buttons answer the gamepad.

#include "engine/core/Enum.h"

namespace Vornay {

// Every value but None is its own power of two, so combined flags never overlap; the next free one
// is 512.
ENGINE_ENUM(UIGamepadButtonTag, None = 0, Settings = 1, MainMenu = 2, Weapons = 4, Characters = 8, Game = 16,
            Pause = 32, Complete = 64, CharacterSuggestion = 128, GameOver = 256)

constexpr UIGamepadButtonTag operator|(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return static_cast<UIGamepadButtonTag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr UIGamepadButtonTag operator&(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return static_cast<UIGamepadButtonTag>(static_cast<int>(a) & static_cast<int>(b));
}
// Also sets bits that name no tag, so use the result as a mask with &.
constexpr UIGamepadButtonTag operator~(UIGamepadButtonTag a) { return static_cast<UIGamepadButtonTag>(~static_cast<int>(a)); }

}  // namespace Vornay
