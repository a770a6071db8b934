#pragma once
// Owns the strings, objects and arrays of one MS-NRBF object graph; values point into it and stay
// valid while it lives (moving the graph keeps them valid too). Cycles are fine.

#include <deque>
#include <string>
#include <vector>

#include "engine/storage/NrbfArray.h"
#include "engine/storage/NrbfObject.h"
#include "engine/storage/NrbfValue.h"

namespace engine {

class NrbfGraph {
public:
    NrbfGraph() = default;
    NrbfGraph(const NrbfGraph&) = delete;
    NrbfGraph& operator=(const NrbfGraph&) = delete;
    NrbfGraph(NrbfGraph&&) noexcept = default;
    NrbfGraph& operator=(NrbfGraph&&) noexcept = default;

    // A new string instance (share one by copying the returned value).
    NrbfValue String(std::string text) { return NrbfValue::String(&strings_.emplace_back(std::move(text))); }
    NrbfValue Decimal(std::string text) { return NrbfValue::Decimal(&strings_.emplace_back(std::move(text))); }

    NrbfObject& NewObject(NrbfName className, NrbfName library) {
        return objects_.emplace_back(std::move(className), std::move(library));
    }

    // A one-dimensional array with zero lower bound.
    NrbfArray& NewArray(NrbfType elementType, std::vector<NrbfValue> elements) {
        NrbfArray& array = arrays_.emplace_back(std::move(elementType));
        array.lengths = {static_cast<std::int32_t>(elements.size())};
        array.elements = std::move(elements);
        return array;
    }

    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }
    [[nodiscard]] std::size_t ArrayCount() const { return arrays_.size(); }

private:
    std::deque<std::string> strings_;
    std::deque<NrbfObject> objects_;
    std::deque<NrbfArray> arrays_;
};

}  // namespace engine
