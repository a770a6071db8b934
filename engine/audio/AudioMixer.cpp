/*
 * Looks up and changes a mixer's parameters by name, keeping the authored values apart from the
 * current ones. Setting touches only the current list, so clearing can copy the authored value
 * back.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_ASSET(AudioMixer);

void AudioMixer::CheckRead(const FieldReader& reader) {
    for (std::size_t i = 0; i < authored_.size(); ++i) {
        const std::string path = (reader.path().empty() ? "" : reader.path() + ".") + "exposedParameters[" + std::to_string(i) + "].name";
        if (authored_[i].name.empty()) reader.Fail(path, "expected a parameter name");
        // Compares with earlier entries only, so a repeated name is reported at its later
        // position.
        for (std::size_t j = 0; j < i; ++j) {
            if (authored_[j].name == authored_[i].name) reader.Fail(path, "the name '" + authored_[i].name + "' is exposed twice");
        }
    }
}

// Gives -1 for an unknown name, and for every name until OnLoaded has filled current_.
int AudioMixer::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (current_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const int i = IndexOf(name);
    if (i < 0) return false;
    current_[static_cast<std::size_t>(i)].value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const int i = IndexOf(name);
    if (i < 0) return false;
    value = current_[static_cast<std::size_t>(i)].value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) return false;
    // One index serves both lists because current_ starts as a copy of authored_ and keeps its
    // order.
    current_[static_cast<std::size_t>(i)].value = authored_[static_cast<std::size_t>(i)].value;
    return true;
}

}  // namespace engine
