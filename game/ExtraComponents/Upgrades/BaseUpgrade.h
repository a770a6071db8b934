#pragma once
// A thing bought up stage by stage (declared here until the upgrades module lands).

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "game/ExtraComponents/Upgrades/UpgradeSavableObject.h"
#include "game/ExtraComponents/Upgrades/UpgradeType.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class BaseUpgrade : public engine::Asset {
public:
    [[nodiscard]] Vornay::UpgradeType UpgradeType() const { return upgradeType; }
    [[nodiscard]] int UpgradeLevel() const { return save ? save->upgradeLevel : 0; }
    void SetUpgradeLevel(int level) {
        if (save) save->upgradeLevel = level;
    }
    [[nodiscard]] virtual int UpgradesCount() const { return 0; }
    [[nodiscard]] bool IsMaxedOut() const { return UpgradesCount() <= UpgradeLevel() + 1; }
    virtual void Initialise() {}
    virtual void UpgradeStage() {}
    virtual void SetSave(std::shared_ptr<UpgradeSavableObject> newSave) { save = std::move(newSave); }
    SimpleEvent OnUpgraded;

    template <class V>
    void Fields(V& v) {
        v("upgradeType", upgradeType);
        v("title", title);
    }

protected:
    Vornay::UpgradeType upgradeType = Vornay::UpgradeType::None;
    std::string title;
    std::shared_ptr<UpgradeSavableObject> save;
};

}  // namespace Vornay
