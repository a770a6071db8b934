/*
 * Works out from the live object tree what a player could see, press or read at this moment. Page
 * look-ups walk the engine's objects; from a page, the button and text look-ups go through
 * ShownElement, which shares its fade threshold with the page test, so one limit decides what
 * counts as shown. ScreenReader keeps no state and looks afresh on each call. PageFinder keeps the
 * objects matched by its last scan and tests them again at each look, so a page that has closed
 * since then comes back as null.
 */
#include "app/autopilot/ScreenReader.h"

#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DistanceFieldText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace autopilot {

using engine::GameObject;

namespace {

// Below this a faded element is not taken as shown.
constexpr float kShownAlpha = 0.5f;


bool IsShownPage(GameObject& go) {
    auto* canvas = go.GetComponent<engine::Canvas>();
    return canvas && canvas->isActiveAndEnabled() && ScreenReader::Alpha(&go) >= kShownAlpha;
}

}  // namespace

// The result runs parallel to `names`. The first shown match in walk order keeps its slot, and the
// cheap name comparison comes before the component and alpha checks.
std::vector<GameObject*> ScreenReader::ShownPages(const std::vector<std::string_view>& names) {
    std::vector<GameObject*> found(names.size(), nullptr);
    engine::Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!found[i] && go.name() == names[i] && IsShownPage(go)) found[i] = &go;
            }
        },
        false);
    return found;
}

// Starting the counter at `rescanLooks` makes the very first look scan. The names are views, so
// their text must outlive the finder.
PageFinder::PageFinder(std::vector<std::string_view> names, int rescanLooks)
    : names_(std::move(names)), found_(names_.size()), rescanLooks_(rescanLooks), sinceScan_(rescanLooks) {}

std::vector<GameObject*> PageFinder::Shown() {
    // With `rescanLooks` at 3, the first look scans and sets the counter to 0, the next two reuse
    // the found objects, and the one after them scans again.
    if (++sinceScan_ >= rescanLooks_) {
        sinceScan_ = 0;
        for (auto& objects : found_) objects.clear();
        engine::Engine::Get().ForEachGameObject(
            [&](GameObject& go) {
                // Only the canvas is required here, not that it is shown: a page found faded out
                // is kept and gets reported as soon as it appears, without waiting for the next
                // scan.
                if (!go.GetComponent<engine::Canvas>()) return;
                for (std::size_t i = 0; i < names_.size(); ++i) {
                    if (go.name() == names_[i]) found_[i].emplace_back(&go);
                }
            },
            false);
    }
    std::vector<GameObject*> shown(names_.size(), nullptr);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        for (const auto& ref : found_[i]) {
            GameObject* go = ref.Get();
            // Name and visibility may have changed since the scan, so both are tested again.
            // Several objects can share a name; the first shown one wins.
            if (go && go->name() == names_[i] && IsShownPage(*go)) {
                shown[i] = go;
                break;
            }
        }
    }
    return shown;
}

GameObject* ScreenReader::ShownPage(std::string_view name) { return ShownPages({name}).front(); }

// A null page or an unknown path gives null, so callers can pass on the result of a page look-up
// unchecked.
GameObject* ScreenReader::ShownElement(const GameObject* page, std::string_view path) {
    if (!page) return nullptr;
    engine::Transform* t = page->transform()->Find(path);
    GameObject* go = t ? t->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy() || Alpha(go) < kShownAlpha) return nullptr;
    return go;
}

engine::RectTransform* ScreenReader::TappableButton(const GameObject* page, std::string_view path) {
    return TappableButton(ShownElement(page, path));
}

engine::RectTransform* ScreenReader::TappableButton(GameObject* go) {
    // Callers may hand in an object directly, so the checks of ShownElement are repeated here.
    if (!go || !go->activeInHierarchy() || Alpha(go) < kShownAlpha) return nullptr;
    auto* button = go->GetComponent<engine::Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    // A finger can only press what lies on the screen.
    const engine::Vector2 at = rect ? engine::RectTransformUtility::RectToScreenPoint(rect) : engine::Vector2::zero;
    // This is the point where Tapper::Tap puts the finger down, so a button partly off the screen
    // still counts while that point is on it. The null test must stay, because the zero point
    // standing in for a missing rect would pass the bounds.
    if (!rect || at.x < 0.0f || at.y < 0.0f || at.x > static_cast<float>(engine::Screen::width()) ||
        at.y > static_cast<float>(engine::Screen::height())) {
        return nullptr;
    }
    return rect;
}

// An empty result can mean a hidden element, one without a label, or a label with no text.
std::string ScreenReader::Text(const GameObject* page, std::string_view path) {
    GameObject* go = ShownElement(page, path);
    if (!go) return {};
    if (auto* text = go->GetComponent<engine::Text>()) return text->text();
    if (auto* text = go->GetComponent<engine::DistanceFieldText>()) return text->text();
    return {};
}

// Fades multiply up to the root: groups at 0.8 and 0.6 give 0.48, which is below the shown limit
// though neither is alone. A null object gives 1, so callers test for null first.
float ScreenReader::Alpha(const GameObject* object) {
    float alpha = 1.0f;
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>();
        if (group && group->isActiveAndEnabled()) alpha *= group->alpha();
    }
    return alpha;
}

bool ScreenReader::IsDrawn(const GameObject& object) {
    for (const engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (r->isVisible()) return true;
    }
    return false;
}

std::optional<float> ScreenReader::DrawnTop(const GameObject& object) {
    // Bodies only: lines, trails and sprites (a laser, a hit flash) say nothing of a pose.
    std::optional<float> top;
    for (const engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!dynamic_cast<const engine::MeshRenderer*>(r) && !dynamic_cast<const engine::SkinnedMeshRenderer*>(r)) continue;
        if (!r->isVisible()) continue;
        const float y = r->bounds().max().y;
        // The result stays empty until a visible mesh is met, which keeps "nothing drawn" apart
        // from a top at height zero.
        if (!top || y > *top) top = y;
    }
    return top;
}

std::vector<long> ScreenReader::Numbers(std::string_view text) {
    std::vector<long> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        // The cast matters: isdigit is undefined for negative values, which bytes of non-ASCII
        // text can be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        double value = 0.0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0');
        // A mark counts as decimal only with a digit after it, so a closing full stop is left
        // alone. "1.2K" reads 1, adds 2 * 0.1, then multiplies to 1200; "1,5K" gives 1500.
        if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') &&
            std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            double scale = 0.1;
            for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10) {
                value += (text[i] - '0') * scale;
            }
        }
        if (i < text.size() && (text[i] == 'K' || text[i] == 'k')) {
            value *= 1e3;
            ++i;
        } else if (i < text.size() && text[i] == 'M') {
            value *= 1e6;
            ++i;
        }
        // Rounding rather than truncating keeps the small errors of the decimal steps from costing
        // a whole unit.
        numbers.push_back(std::lround(value));
    }
    return numbers;
}

std::optional<long> ScreenReader::Number(std::string_view text) {
    const std::vector<long> numbers = Numbers(text);
    if (numbers.empty()) return std::nullopt;
    return numbers.front();
}

}  // namespace autopilot
