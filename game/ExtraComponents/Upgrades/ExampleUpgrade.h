#pragma once
// A template for new staged upgrades: a stage with one float value. Nothing registers it.

#include "game/ExtraComponents/Upgrades/Upgrade.h"

namespace Vornay {

class ExampleUpgradeStage : public BaseUpgradeStage {
public:
    float value = 0.0f;

    template <class V>
    void Fields(V& v) {
        BaseUpgradeStage::Fields(v);
        v("value", value);
    }
};

class ExampleUpgrade : public Upgrade<ExampleUpgradeStage> {
public:
    using Stage = ExampleUpgradeStage;
    void Initialise() override {}
};

}  // namespace Vornay
