/*
 * Sets the handler's flag before telling the facade, so an AdProviderInitialised listener that
 * asks whether this provider is ready already gets true.
 */
#include "game/Modules/Advertisement/AdProviderHandler.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/Modules/Advertisement/AdsManager.h"

namespace Vornay {

void AdProviderHandler::OnProviderInitialised() {
    isInitialised = true;
    AdsManager::OnProviderInitialised(providerType);
    if (adsSettings && adsSettings->systemLogs) {
        engine::Debug::Log(engine::Format("[AdsManager]: {0} is initialized!", providerType));
    }
}

}  // namespace Vornay
