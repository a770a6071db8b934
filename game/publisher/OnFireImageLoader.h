#pragma once
// An icon on a UI image, downloaded from an address (https, or http to this machine); a spinning
// placeholder shows until it arrives, and stays, still, when the download fails.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace Ostrel {

class OnFireImageLoader : public engine::Behaviour {
public:
    static constexpr const char* PlaceholderPath = "Sprites/OnFireLoader";
    static constexpr std::size_t MaxIconBytes = std::size_t{1} << 20;

    float rotationSpeed = -100.0f;  // degrees per second about z

    void Load(const std::string& url);
    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] bool isLoading() const { return _isLoading; }

    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
    }

private:
    engine::Routine Download(std::string url);

    bool _isLoading = false;
    engine::Coroutine download_;
    engine::Ref<engine::Texture2D> texture_;  // the downloaded icon, ours to destroy
};

}  // namespace Ostrel
