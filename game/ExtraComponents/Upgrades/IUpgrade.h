#pragma once
// What the upgrade registry and the pages know of an upgrade.

#include <string>
#include <vector>

#include "game/ExtraComponents/Upgrades/BaseUpgradeStage.h"
#include "game/ExtraComponents/Upgrades/UpgradeType.h"

namespace Vornay {

class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    [[nodiscard]] virtual UpgradeType GetUpgradeType() const = 0;
    [[nodiscard]] virtual const std::string& Title() const = 0;
    // The stages in order, as their base.
    [[nodiscard]] virtual std::vector<const BaseUpgradeStage*> Upgrades() const = 0;
    virtual void Initialise() = 0;
    virtual void UpgradeStage() = 0;
};

}  // namespace Vornay
