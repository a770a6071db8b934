#pragma once
// Reads an MS-NRBF object graph as .NET's BinaryFormatter writes it, and nothing else: forward
// references, shared strings, in-place value types, class records by id, arrays of every shape and
// runs of nulls are read; unknown or remoting records, classes outside the caller's list, broken
// references, over-long strings and arrays, deep nesting and trailing bytes are errors. Never
// crashes or throws on any input.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/NrbfGraph.h"
#include "engine/storage/NrbfValue.h"

namespace engine {

struct NrbfReadOptions {
    // Full type names of the classes the file may hold (class records and class-typed array
    // elements), e.g. "Game.Save" and "System.Collections.Generic.List`1[[Game.Item, Game, ...]]".
    // Anything else is refused.
    std::vector<std::string> allowedClasses;
    std::size_t maxInputBytes = std::size_t{64} << 20;
    std::size_t maxStringBytes = std::size_t{16} << 20;
    std::int32_t maxArrayLength = 1 << 20;
    std::int32_t maxMembers = 4096;
    // Objects, members and array elements of the whole graph together.
    std::size_t maxValues = std::size_t{1} << 22;
    // Value types held in place inside each other.
    int maxDepth = 64;
};

struct NrbfReadResult {
    NrbfGraph graph;
    NrbfValue root;
    std::string error;  // empty when read

    [[nodiscard]] bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

class NrbfReader {
public:
    static NrbfReadResult Read(std::span<const std::uint8_t> data, const NrbfReadOptions& options);
};

}  // namespace engine
