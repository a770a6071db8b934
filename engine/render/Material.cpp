/*
 * Builds materials at run time or finishes loaded ones, both ending with a shader pointer and
 * values in one property block. Loading first fills the shader name and the authored lists, then
 * OnLoaded turns those into live state.
 */
#include "engine/render/Material.h"

#include "engine/assets/Registration.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_ASSET(Material);

int Material::ColorId() {
    // The id is looked up on the first call and reused, sparing later calls the name lookup.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTextureId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

Material* Material::Create(Shader* shader) {
    auto* m = RuntimeAssets::Track(new Material());
    m->SetShader(shader);
    m->SetName(shader ? shader->name() : std::string());
    return m;
}

Material* Material::Create(const Material& source) {
    auto* m = RuntimeAssets::Track(new Material());
    m->CopyPropertiesFromMaterial(source);
    m->SetName(source.name());
    return m;
}

void Material::SetShader(Shader* shader) {
    shader_ = shader;
    // The name follows the pointer because Fields exposes the name, not the pointer.
    shaderName_ = shader ? shader->name() : std::string();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    SetShader(other.shader_);
    properties_ = other.properties_;
}

void Material::OnLoaded() {
    shader_ = Shader::Find(shaderName_);
    // Applied in list order, so when a name occurs twice the later value wins.
    for (const auto& c : authoredColors_) SetColor(c.name, c.value);
    for (const auto& f : authoredFloats_) SetFloat(f.name, f.value);
    for (const auto& vec : authoredVectors_) SetVector(vec.name, vec.value);
    for (const auto& t : authoredTextures_) SetTexture(t.name, t.texture.Get());
    authoredColors_.clear();
    authoredFloats_.clear();
    authoredVectors_.clear();
    authoredTextures_.clear();
}

}  // namespace engine
