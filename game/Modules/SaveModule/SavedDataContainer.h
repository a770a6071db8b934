#pragma once
// One save object in the file: the hash of its unique name and its JSON text.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class SavedDataContainer {
public:
    std::int32_t hash = 0;
    std::optional<std::string> json;  // as of the last flush; none in a container never written
    bool Restored = false;            // the live object exists in this run

    // Not in the file: the live object and how to write it as JSON.
    std::shared_ptr<ISaveObject> saveObject;
    std::function<std::string(ISaveObject&)> writeJson;

    void Flush() {
        if (saveObject) saveObject->Flush();
        if (Restored && saveObject && writeJson) json = writeJson(*saveObject);
    }
};

}  // namespace Vornay
