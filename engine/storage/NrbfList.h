#pragma once
// System.Collections.Generic.List`1 as the formatter stores it: a core-library class record with
// `_items` (the backing array, spare capacity included), `_size` and `_version`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/NrbfGraph.h"

namespace engine {

class NrbfList {
public:
    // "System.Collections.Generic.List`1[[Game.Item, Game, Version=...]]"
    static std::string ClassName(const NrbfType& elementType);

    // A list record holding `items`, with a backing array of `capacity` places (at least the item
    // count); the places past the items hold `spare` (null for reference types, the default value
    // for value types). `version` is the list's modification count.
    static NrbfObject& Make(NrbfGraph& graph, const NrbfType& elementType, std::vector<NrbfValue> items,
                            std::int32_t capacity, std::int32_t version, NrbfValue spare = NrbfValue());

    // The backing-array length a list reaches when it grows from `capacity` to hold `count` items
    // (4 at first, then doubling, as the base library grows it).
    static std::int32_t GrownCapacity(std::int32_t capacity, std::int32_t count);

    // The first `_size` items of a list record read from a file; false (with `error`) when the record
    // is not a well-formed list.
    static bool Items(const NrbfObject& list, std::vector<NrbfValue>& items, std::string& error);

    // The list's `_version`, 0 when absent.
    static std::int32_t Version(const NrbfObject& list);
};

}  // namespace engine
