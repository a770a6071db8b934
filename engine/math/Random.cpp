/*
 * Creates the shared stream on the first call and keeps it.
 */
#include "engine/math/Random.h"

namespace engine {

RandomStream& Random::Global() {
    static RandomStream stream(0);
    return stream;
}

}  // namespace engine
