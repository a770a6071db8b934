/*
 * Holds the labels in one list that DrawLabel appends to in call order and Clear empties; the
 * reference from Labels follows both changes.
 */
#include "engine/core/Overlay.h"

namespace engine {

namespace {
std::vector<Overlay::Label>& TheLabels() {
    static std::vector<Overlay::Label> labels;
    return labels;
}
}  // namespace

void Overlay::DrawLabel(const Rect& rect, std::string text, int fontSize, bool bold, const Color& color) {
    TheLabels().push_back({rect, std::move(text), fontSize, bold, color});
}

const std::vector<Overlay::Label>& Overlay::Labels() { return TheLabels(); }

void Overlay::Clear() { TheLabels().clear(); }

}  // namespace engine
