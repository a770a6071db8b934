#pragma once
// The authoring tool's list of the framework template's folders; the running game never reads it.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Scripts/Utils/CoreFolderData.h"

namespace Vornay {

class CoreOrganizer : public engine::Asset {
public:
    std::vector<CoreFolderData> folders;

    template <class V>
    void Fields(V& v) {
        v("folders", folders);
    }
};

}  // namespace Vornay
