#pragma once
// The start-up's module lists: the core modules run first, then the others, each in array order.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class Initialiser;

class ProjectInitSettings : public engine::Asset {
public:
    std::vector<InitModule*> coreModules;
    std::vector<InitModule*> modules;

    [[nodiscard]] const std::vector<InitModule*>& CoreModules() const { return coreModules; }
    [[nodiscard]] const std::vector<InitModule*>& Modules() const { return modules; }

    // Every module's CreateComponent; empty entries are skipped.
    void Initialise(Initialiser* initialiser) const;

    template <class V>
    void Fields(V& v) {
        v("coreModules", coreModules);
        v("modules", modules);
    }
};

}  // namespace Vornay
