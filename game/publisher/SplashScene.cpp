/*
 * Switches multi-touch off when the scene starts, through a setting of the input system.
 */
#include "game/publisher/SplashScene.h"

#include "engine/assets/Registration.h"
#include "engine/input/InputSystem.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::SplashScene);

void SplashScene::Start() { engine::InputSystem::SetMultiTouchEnabled(false); }

}  // namespace Ostrel
