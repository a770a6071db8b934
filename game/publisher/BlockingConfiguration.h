#pragma once
// A blocking pop-up the publisher may configure remotely ("blocking_popup"); nothing acts on it.

#include <optional>
#include <string>

namespace Ostrel {

struct BlockingConfiguration {
    bool isEnabled = false;
    std::optional<std::string> title;
    std::optional<std::string> description;

    template <class V>
    void Fields(V& v) {
        v("isEnabled", isEnabled);
        v("title", title);
        v("description", description);
    }
};

}  // namespace Ostrel
