/*
 * Declares two tween cases, for a colour and for a float, that share one pattern: a property id
 * beside the start and result values kept by TweenCaseFunction. They are classes of their own
 * because a PropertyTweenCase accessor has only static functions and no place for an id chosen at
 * run time.
 */
#pragma once
// Factories that animate one property of a material by its shader property id. A material is
// no scene object; the case stops when the material itself is destroyed.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/Modules/Tween/TweenCaseFunction.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class MaterialTweenCases {
public:
    class MaterialColor final : public TweenCaseFunction<engine::Material, engine::Color> {
    public:
        MaterialColor(engine::Material* material, int colorID, engine::Color resultValue);
        // Invoke and DefaultComplete use the material unchecked and rely on this being true.
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        // Used for the first read and for each write, so start and result belong to the same
        // property.
        int colorID;
    };

    class MaterialFloat final : public TweenCaseFunction<engine::Material, float> {
    public:
        MaterialFloat(engine::Material* material, int floatID, float resultValue);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        int floatID;
    };

    static std::shared_ptr<MaterialColor> DOColor(engine::Material* tweenObject, int colorID, engine::Color resultValue,
                                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The id must name a float property, since it is used with GetFloat and SetFloat.
    static std::shared_ptr<MaterialFloat> DoFloat(engine::Material* tweenObject, int floatId, float resultValue,
                                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
