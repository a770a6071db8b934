#pragma once
// One of the publisher's games, as the remote "apps" list and the parent app describe it.

#include <optional>
#include <string>

namespace Ostrel {

struct TambleGameConfiguration {
    std::optional<std::string> bundle;  // package name
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> scheme;  // kept for the record; nothing opens it
    std::optional<std::string> iconURL;
    std::optional<std::string> AppStoreURL;
    std::optional<std::string> GooglePlayURL;
    double lastPlayDate = 0.0;  // unix seconds, from the parent app's list

    template <class V>
    void Fields(V& v) {
        v("bundle", bundle);
        v("title", title);
        v("description", description);
        v("scheme", scheme);
        v("iconURL", iconURL);
        v("AppStoreURL", AppStoreURL);
        v("GooglePlayURL", GooglePlayURL);
        v("lastPlayDate", lastPlayDate);
    }
};

}  // namespace Ostrel
