#pragma once
// What the screen shows, read as a player sees it: pages that are up, buttons a finger can press,
// texts, and the world objects that are drawn. Nothing here looks at game state behind the picture.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace autopilot {

class ScreenReader {
public:
    // The page (an object with its own canvas) of that name while its canvas is drawn.
    [[nodiscard]] static engine::GameObject* ShownPage(std::string_view name);
    // The shown page of each name (null where none is), in one look over the world.
    [[nodiscard]] static std::vector<engine::GameObject*> ShownPages(const std::vector<std::string_view>& names);
    // The element at `path` below `page` when it is active and not faded out.
    [[nodiscard]] static engine::GameObject* ShownElement(const engine::GameObject* page, std::string_view path);
    // The button at `path` when a tap on it would press it: shown, interactable, opaque and on the
    // screen.
    [[nodiscard]] static engine::RectTransform* TappableButton(const engine::GameObject* page, std::string_view path);
    [[nodiscard]] static engine::RectTransform* TappableButton(engine::GameObject* button);
    // The text of the label at `path` (empty when there is none).
    [[nodiscard]] static std::string Text(const engine::GameObject* page, std::string_view path);
    // The product of the canvas-group alphas from the object up.
    [[nodiscard]] static float Alpha(const engine::GameObject* object);

    // Whether any renderer of the object or its children is drawn.
    [[nodiscard]] static bool IsDrawn(const engine::GameObject& object);
    // The highest point of the object's drawn mesh renderers, if any is drawn.
    [[nodiscard]] static std::optional<float> DrawnTop(const engine::GameObject& object);

    // The first whole number in the text, read with the game's K / M suffixes ("1.2K" -> 1200).
    [[nodiscard]] static std::optional<long> Number(std::string_view text);
    // Every whole number in the text in order ("LEVEL 2-3" -> 2, 3).
    [[nodiscard]] static std::vector<long> Numbers(std::string_view text);
};

// The shown pages of the given names, looked for over the whole world only every `rescanLooks`
// looks (pages are made once and live long) and in between among the objects found then.
class PageFinder {
public:
    PageFinder(std::vector<std::string_view> names, int rescanLooks);
    // The shown page of each name (null where none is).
    [[nodiscard]] std::vector<engine::GameObject*> Shown();

private:
    std::vector<std::string_view> names_;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> found_;
    int rescanLooks_;
    int sinceScan_;
};

}  // namespace autopilot
