#pragma once
// Per-renderer shader values laid over the renderer's materials without copying them (hit
// flashes, fades). Also the property store of a Material. Unset values read as zero / clear / none.

#include <map>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {


class MaterialPropertyBlock {
public:
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // Integers are stored as floats, as shaders see them.
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetTexture(int id, Texture* value) { textures_[id] = value; }
    void SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }

    [[nodiscard]] Color GetColor(int id) const;
    [[nodiscard]] Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    [[nodiscard]] int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    [[nodiscard]] int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    [[nodiscard]] Vector4 GetVector(int id) const;
    [[nodiscard]] Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    // Null when unset or when the texture has been destroyed.
    [[nodiscard]] Texture* GetTexture(int id) const;
    [[nodiscard]] Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    [[nodiscard]] bool HasColor(int id) const { return colors_.contains(id); }
    [[nodiscard]] bool HasFloat(int id) const { return floats_.contains(id); }
    [[nodiscard]] bool HasVector(int id) const { return vectors_.contains(id); }
    [[nodiscard]] bool HasTexture(int id) const { return textures_.contains(id); }
    // Any value of any kind under that id.
    [[nodiscard]] bool HasProperty(int id) const { return HasColor(id) || HasFloat(id) || HasVector(id) || HasTexture(id); }

    [[nodiscard]] bool isEmpty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();
    // Copies every value of `other` over this block's.
    void Merge(const MaterialPropertyBlock& other);

    // Read access for the drawing front end.
    [[nodiscard]] const std::map<int, Color>& colors() const { return colors_; }
    [[nodiscard]] const std::map<int, float>& floats() const { return floats_; }
    [[nodiscard]] const std::map<int, Vector4>& vectors() const { return vectors_; }
    [[nodiscard]] const std::map<int, Ref<Texture>>& textures() const { return textures_; }

private:
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;
    std::map<int, Ref<Texture>> textures_;
};

}  // namespace engine
