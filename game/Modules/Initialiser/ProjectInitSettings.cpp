/*
 * Walks the core list to its end before the second one, so a later module can build on an earlier
 * one.
 */
#include "game/Modules/Initialiser/ProjectInitSettings.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(ProjectInitSettings);

void ProjectInitSettings::Initialise(Initialiser* initialiser) const {
    for (const auto* list : {&coreModules, &modules}) {
        for (InitModule* module : *list) {
            if (module) module->CreateComponent(initialiser);
        }
    }
}

}  // namespace Vornay
