#pragma once
// Owns the strings, objects and arrays of one MS-NRBF object graph; values point into it and stay
// valid while it lives (moving the graph keeps them valid too). Cycles are fine.

#include <algorithm>
#include <deque>
#include <memory>
#include <memory_resource>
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
    NrbfGraph& operator=(NrbfGraph&& other) noexcept {
        // The objects go before the memory their members live in.
        objects_ = std::move(other.objects_);
        arrays_ = std::move(other.arrays_);
        strings_ = std::move(other.strings_);
        memberMemory_ = std::move(other.memberMemory_);
        return *this;
    }

    // A new string instance (share one by copying the returned value).
    NrbfValue String(std::string text) { return NrbfValue::String(&strings_.emplace_back(std::move(text))); }
    NrbfValue Decimal(std::string text) { return NrbfValue::Decimal(&strings_.emplace_back(std::move(text))); }

    NrbfObject& NewObject(NrbfName className, NrbfName library) {
        return objects_.emplace_back(std::move(className), std::move(library));
    }
    // An object whose members are kept in the graph's shared member storage, which grows in large
    // blocks and is released with the graph (the reader makes its objects so).
    NrbfObject& NewPackedObject(NrbfName className, NrbfName library) {
        if (!memberMemory_) ReserveMemberStorage(kFirstMemberBlock);
        return objects_.emplace_back(std::move(className), std::move(library), memberMemory_.get());
    }
    // Sizes the first block of that storage; only before the first packed object.
    void ReserveMemberStorage(std::size_t bytes) {
        if (!memberMemory_)
            memberMemory_ = std::make_unique<std::pmr::monotonic_buffer_resource>(std::max(bytes, std::size_t{256}));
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
    static constexpr std::size_t kFirstMemberBlock = 4096;

    // Declared first, so it goes after the objects whose members it holds.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> memberMemory_;
    std::deque<std::string> strings_;
    std::deque<NrbfObject> objects_;
    std::deque<NrbfArray> arrays_;
};

}  // namespace engine
