#pragma once
// The payload of the level-completed counter post ("/hallOfFame").

#include <optional>
#include <string>

namespace Ostrel {

struct APIRequestUpdateCounterBodyObject {
    std::optional<std::string> ref_code;
    std::optional<std::string> action;
    bool on_fire = false;  // the parent app names this game as on fire

    template <class V>
    void Fields(V& v) {
        v("ref_code", ref_code);
        v("action", action);
        v("on_fire", on_fire);
    }
};

}  // namespace Ostrel
