#pragma once
// One start-up module: an authored data asset that creates and initialises one service of the
// framework when the start-up object runs the module list.

#include <string>

#include "engine/assets/Asset.h"

namespace Vornay {

class Initialiser;

class InitModule : public engine::Asset {
public:
    std::string moduleName = "Default Module";

    // Creates the module's service; modules put their components on the initialiser's object.
    virtual void CreateComponent(Initialiser* initialiser) = 0;

    template <class V>
    void Fields(V& v) {
        v("moduleName", moduleName);
    }
};

}  // namespace Vornay
