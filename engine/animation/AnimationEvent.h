#pragma once
// A call made when a clip's playback passes `time` (seconds into the clip): the method
// `functionName`, registered by name, on the components of the animated object, with one of
// the parameters as its argument.

#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("functionName", functionName);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
        v("stringParameter", stringParameter);
    }
};

}  // namespace engine
