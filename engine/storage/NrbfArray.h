#pragma once
// An array of an MS-NRBF graph: element type, dimensions and the elements in row-major order.

#include <cstdint>
#include <vector>

#include "engine/storage/NrbfType.h"
#include "engine/storage/NrbfValue.h"

namespace engine {

class NrbfArray {
public:
    explicit NrbfArray(NrbfType elementType) : elementType(std::move(elementType)) {}

    NrbfType elementType;
    std::vector<std::int32_t> lengths;      // one per dimension
    std::vector<std::int32_t> lowerBounds;  // empty, or one per dimension
    std::vector<NrbfValue> elements;        // row-major, the product of the lengths

    [[nodiscard]] int Rank() const { return static_cast<int>(lengths.size()); }
    [[nodiscard]] bool HasLowerBounds() const {
        for (std::int32_t bound : lowerBounds)
            if (bound != 0) return true;
        return false;
    }
};

}  // namespace engine
