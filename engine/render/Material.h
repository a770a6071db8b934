#pragma once
// A shader and the values of its properties. Loaded by path through Resources
// ({"$type": "Material", "shader": "Standard", "colors": [{"name": "_Color", "value": [1, 0, 0, 1]}],
// "floats": [...], "vectors": [...], "textures": [{"name": "_MainTex", "texture": "textures/x"}]}),
// or made at run time with Create (renderers make their own copy on first `material` access).

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {


class Material : public Asset {
public:
    Material() = default;

    // Owned by the run-time assets.
    static Material* Create(Shader* shader);
    // A copy of the source's shader and values, named like it.
    static Material* Create(const Material& source);

    [[nodiscard]] Shader* shader() const { return shader_; }
    void SetShader(Shader* shader);

    // "_Color" and "_MainTex".
    [[nodiscard]] Color color() const { return GetColor(ColorId()); }
    void SetColor(const Color& value) { SetColor(ColorId(), value); }
    [[nodiscard]] Texture* mainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(Texture* texture) { SetTexture(MainTextureId(), texture); }

    void SetColor(int id, const Color& value) { properties_.SetColor(id, value); }
    void SetColor(std::string_view name, const Color& value) { properties_.SetColor(name, value); }
    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
    void SetInt(int id, int value) { properties_.SetInt(id, value); }
    void SetInt(std::string_view name, int value) { properties_.SetInt(name, value); }
    void SetVector(int id, const Vector4& value) { properties_.SetVector(id, value); }
    void SetVector(std::string_view name, const Vector4& value) { properties_.SetVector(name, value); }
    void SetTexture(int id, Texture* value) { properties_.SetTexture(id, value); }
    void SetTexture(std::string_view name, Texture* value) { properties_.SetTexture(name, value); }

    // Unset properties read as clear / 0 / zero / null.
    [[nodiscard]] Color GetColor(int id) const { return properties_.GetColor(id); }
    [[nodiscard]] Color GetColor(std::string_view name) const { return properties_.GetColor(name); }
    [[nodiscard]] float GetFloat(int id) const { return properties_.GetFloat(id); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return properties_.GetFloat(name); }
    [[nodiscard]] int GetInt(int id) const { return properties_.GetInt(id); }
    [[nodiscard]] int GetInt(std::string_view name) const { return properties_.GetInt(name); }
    [[nodiscard]] Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    [[nodiscard]] Vector4 GetVector(std::string_view name) const { return properties_.GetVector(name); }
    [[nodiscard]] Texture* GetTexture(int id) const { return properties_.GetTexture(id); }
    [[nodiscard]] Texture* GetTexture(std::string_view name) const { return properties_.GetTexture(name); }

    [[nodiscard]] bool HasProperty(int id) const { return properties_.HasProperty(id); }
    [[nodiscard]] bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // Takes the shader and every value of the other material.
    void CopyPropertiesFromMaterial(const Material& other);

    // Every value, for the drawing front end.
    [[nodiscard]] const MaterialPropertyBlock& properties() const { return properties_; }

    // Authored values; moved into the properties once read.
    struct ColorValue {
        std::string name;
        Color value;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    struct FloatValue {
        std::string name;
        float value = 0.0f;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    struct VectorValue {
        std::string name;
        Vector4 value;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    struct TextureValue {
        std::string name;
        Ref<Texture> texture;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("texture", texture);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("shader", shaderName_);
        v("colors", authoredColors_);
        v("floats", authoredFloats_);
        v("vectors", authoredVectors_);
        v("textures", authoredTextures_);
    }
    void OnLoaded() override;

private:
    static int ColorId();
    static int MainTextureId();

    Shader* shader_ = nullptr;
    MaterialPropertyBlock properties_;
    std::string shaderName_;
    std::vector<ColorValue> authoredColors_;
    std::vector<FloatValue> authoredFloats_;
    std::vector<VectorValue> authoredVectors_;
    std::vector<TextureValue> authoredTextures_;
};

}  // namespace engine
