#pragma once
// Factories that animate one shader property of a renderer through its property block.

#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/Modules/Tween/TweenCaseFunction.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class RendererTweenCases {
public:
    // Each step reads the renderer's current block, sets the property and writes the block back,
    // so other properties of the block survive. The start value is read from the block given at
    // creation; the case keeps its own working copy of it.
    template <class TValue>
    class PropertyBlockCase final : public TweenCaseFunction<engine::Renderer, TValue> {
    public:
        PropertyBlockCase(engine::Renderer* renderer, int propertyId, const engine::MaterialPropertyBlock& block,
                          TValue resultValue)
            : TweenCaseFunction<engine::Renderer, TValue>(renderer, resultValue), propertyId(propertyId), block(block) {
            this->startValue = Read(block);
            if (renderer) this->parentObject = renderer->gameObject();
        }
        bool Validate() override { return this->tweenObject.Get() != nullptr; }
        void Invoke(float) override {
            Write(this->startValue + (this->resultValue - this->startValue) * this->Interpolate(this->state));
        }
        void DefaultComplete() override { Write(this->resultValue); }
        [[nodiscard]] int PropertyId() const { return propertyId; }

    private:
        TValue Read(const engine::MaterialPropertyBlock& from) const {
            if constexpr (std::is_same_v<TValue, engine::Color>) {
                return from.GetColor(propertyId);
            } else {
                return from.GetFloat(propertyId);
            }
        }
        void Write(const TValue& value) {
            engine::Renderer* renderer = this->tweenObject.Get();
            renderer->GetPropertyBlock(block);
            if constexpr (std::is_same_v<TValue, engine::Color>) {
                block.SetColor(propertyId, value);
            } else {
                block.SetFloat(propertyId, value);
            }
            renderer->SetPropertyBlock(block);
        }

        int propertyId;
        engine::MaterialPropertyBlock block;
    };

    using PropertyBlockColor = PropertyBlockCase<engine::Color>;
    using PropertyBlockFloat = PropertyBlockCase<float>;

    static std::shared_ptr<PropertyBlockColor> DOPropertyBlockColor(
        engine::Renderer* tweenObject, int colorID, const engine::MaterialPropertyBlock& materialPropertyBlock,
        engine::Color resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<PropertyBlockFloat> DOPropertyBlockFloat(
        engine::Renderer* tweenObject, int floatID, const engine::MaterialPropertyBlock& materialPropertyBlock,
        float resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
        UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
