/*
 * Serves the project's navigation build settings from their asset, and falls back to one static
 * set of defaults when the asset is absent or fails to load.
 */
#include "engine/navigation/NavigationSettings.h"

#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"

namespace engine {

ENGINE_ASSET(NavigationSettings);

const NavMeshBuildSettings& NavigationSettings::Current() {
    static const NavMeshBuildSettings defaults;
    if (!Resources::Exists("settings/navigation")) return defaults;
    if (const auto* settings = Resources::Load<NavigationSettings>("settings/navigation")) return *settings;
    return defaults;
}

}  // namespace engine
