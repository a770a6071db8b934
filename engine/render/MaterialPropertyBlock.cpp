/*
 * Looks up, clears and overlays shader values kept in one map per kind, keyed by property id.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture.h"

namespace engine {

Color MaterialPropertyBlock::GetColor(int id) const {
    // Uses find, not operator[], so reading an unset id adds no entry and HasColor stays false.
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::clear : it->second;
}

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vector4::zero : it->second;
}

Texture* MaterialPropertyBlock::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.Get();
}

void MaterialPropertyBlock::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

// Ids missing from the other block keep their value: {1: 0.5, 2: 3} merged with {1: 2} gives {1:
// 2, 2: 3}. A null texture entry also overwrites.
void MaterialPropertyBlock::Merge(const MaterialPropertyBlock& other) {
    for (const auto& [id, v] : other.colors_) colors_[id] = v;
    for (const auto& [id, v] : other.floats_) floats_[id] = v;
    for (const auto& [id, v] : other.vectors_) vectors_[id] = v;
    for (const auto& [id, v] : other.textures_) textures_[id] = v;
}

}  // namespace engine
