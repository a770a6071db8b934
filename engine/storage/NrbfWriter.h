#pragma once
// Writes an object graph in MS-NRBF exactly as .NET's BinaryFormatter writes the same graph:
// record kinds, record order (breadth-first from the root), object and library ids, string sharing
// by instance and runs of nulls all follow the formatter, so a file written here is byte for byte
// the one the base library would write.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/NrbfValue.h"

namespace engine {

struct NrbfWriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when written

    [[nodiscard]] bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

class NrbfWriter {
public:
    // The root is a class object, an array or a string. A member whose value does not fit its
    // declared type, two objects of one class with different member lists, invalid UTF-8 text or
    // value types nested too deep are errors (nothing is written).
    static NrbfWriteResult Write(const NrbfValue& root);
};

}  // namespace engine
