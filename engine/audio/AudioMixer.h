#pragma once
// A mixer asset: its exposed float parameters, set and read by name at run time.
// Content: {"$type": "AudioMixer", "exposedParameters": [{"name": "MusicVolume", "value": 0}]}.

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioMixerParameter.h"

namespace engine {

class AudioMixer : public Asset {
public:
    // False (nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the authored value.
    bool ClearFloat(std::string_view name);

    [[nodiscard]] const std::vector<AudioMixerParameter>& exposedParameters() const { return authored_; }

    void OnLoaded() override { current_ = authored_; }

    template <class V>
    void Fields(V& v) {
        v("exposedParameters", authored_);
        if constexpr (std::is_same_v<V, FieldReader>) CheckRead(v);
    }

private:
    void CheckRead(const FieldReader& reader);
    [[nodiscard]] int IndexOf(std::string_view name) const;

    std::vector<AudioMixerParameter> authored_;
    std::vector<AudioMixerParameter> current_;
};

}  // namespace engine
