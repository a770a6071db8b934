/*
 * Registers the four weapon upgrade assets and checks the stages of a loaded one, throwing a
 * ContentError that names the file and field at the first bad value.
 */
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Upgrades/LavaLauncherUpgrade.h"
#include "game/Game/Scripts/Upgrades/MinigunUpgrade.h"
#include "game/Game/Scripts/Upgrades/ShotgunUpgrade.h"
#include "game/Game/Scripts/Upgrades/TeslaGunUpgrade.h"

namespace Vornay {

ENGINE_ASSET(MinigunUpgrade);
ENGINE_ASSET(ShotgunUpgrade);
ENGINE_ASSET(LavaLauncherUpgrade);
ENGINE_ASSET(TeslaGunUpgrade);

void BaseWeaponUpgrade::OnLoaded() {
    const std::string& file = assetPath();
    // Stage 0 is the locked look and stage 1 the first playable one.
    if (upgrades.size() < 2) throw engine::ContentError(file, "upgrades", "a weapon needs at least two stages");
    // Stage 0 is checked like the rest, although it is the locked look. Paths count from 0, so a
    // bad range in the second stage is reported as upgrades[1].rangeRadius.
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const BaseWeaponUpgradeStage& stage = upgrades[i];
        const std::string path = "upgrades[" + std::to_string(i) + "]";
        if (stage.RangeRadius() <= 0.0f) throw engine::ContentError(file, path + ".rangeRadius", "must be above 0");
        if (UsesFireRate() && stage.FireRate() <= 0.0f) {
            throw engine::ContentError(file, path + ".fireRate", "must be above 0");
        }
        // Both values of the pair must be positive; 0 and 20 together are refused.
        if (stage.BulletSpeed().firstValue <= 0.0f || stage.BulletSpeed().secondValue <= 0.0f) {
            throw engine::ContentError(file, path + ".bulletSpeed", "must be above 0");
        }
    }
}

}  // namespace Vornay
