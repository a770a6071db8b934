#pragma once
// The envelope of every request to and reply from the publisher's web service.

#include <optional>
#include <string>

namespace Ostrel {

struct APIRequestBodyObject {
    std::optional<std::string> user;  // the parent app's user id
    std::optional<std::string> data;  // the encrypted payload

    template <class V>
    void Fields(V& v) {
        v("user", user);
        v("data", data);
    }
};

}  // namespace Ostrel
