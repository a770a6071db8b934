#pragma once
// The project's navigation build parameters (assets/settings/navigation.json).

#include "engine/assets/Asset.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavigationSettings : public Asset, public NavMeshBuildSettings {
public:
    // The project's settings; the built-in defaults when the file is missing.
    static const NavMeshBuildSettings& Current();

    template <class V>
    void Fields(V& v) {
        NavMeshBuildSettings::Fields(v);
    }
};

}  // namespace engine
