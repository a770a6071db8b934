#pragma once
// Legacy 3D text drawn in the world (the front end lays it out).

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class TextMesh : public Component {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // 0 uses the font's own size.
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    [[nodiscard]] float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }

    template <class V>
    void Fields(V& v) {
        v("text", text_);
        v("color", color_);
        v("fontSize", fontSize_);
        v("characterSize", characterSize_);
    }

private:
    std::string text_;
    Color color_ = Color::white;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
};

}  // namespace engine
