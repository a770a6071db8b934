/*
 * Logs the error for a factory called without a target, naming that factory.
 */
#include "game/Modules/Tween/Cases/TweenFactory.h"

#include <string>

#include "engine/core/Debug.h"

namespace Vornay {

void TweenFactory::ReportMissingTarget(const char* factory) {
    engine::Debug::LogError(std::string("[Tween]: ") + factory + " was called without a target!");
}

}  // namespace Vornay
