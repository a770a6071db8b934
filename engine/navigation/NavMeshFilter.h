#pragma once
// Detour filters from area masks: polygon flags carry one bit per navigation area.

#include <DetourNavMeshQuery.h>

namespace engine {

inline dtQueryFilter NavMeshFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace engine
