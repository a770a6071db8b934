#include "game/ExtraComponents/Upgrades/UpgradesController.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(UpgradesController);

}  // namespace Vornay
