#pragma once
// Reads the authored settings of an SDK stand-in (a record with Fields) from assets/<path>.json.
// The file is optional: without it the record keeps its defaults. A malformed file or a wrong
// field throws ContentError naming the file and the field, as all authored content does.

#include <string>
#include <string_view>

#include "engine/assets/ContentFault.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace engine::sdk {

class StandInSettings {
public:
    template <class T>
    static bool Read(std::string_view path, T& record) {
        if (!Resources::Exists(path)) return false;
        return ContentFault::Recording([&] {
            const Json json = Resources::ReadJson(path);
            ReadContext context;
            context.file = Resources::FilePath(path);
            context.mode = ReadContext::Mode::Authored;
            if (!json.is_object()) throw ContentError(context.file, "", "expected an object");
            ReadFields(json, record, context);
            return true;
        });
    }
};

}  // namespace engine::sdk
