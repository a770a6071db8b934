/*
 * Builds and reads the class record that stands for a generic list in an NRBF graph. Make writes
 * the name from ClassName, an empty library and three members, and Items accepts only a record
 * with that name prefix and an empty library, so the two must change together. The backing array
 * may be longer than the list, and `_size` alone says where the real items end.
 */
#include "engine/storage/NrbfList.h"

#include <algorithm>

namespace engine {

std::string NrbfList::ClassName(const NrbfType& elementType) {
    return "System.Collections.Generic.List`1[[" + elementType.AssemblyQualifiedName() + "]]";
}

NrbfObject& NrbfList::Make(NrbfGraph& graph, const NrbfType& elementType, std::vector<NrbfValue> items,
                           std::int32_t capacity, std::int32_t version, NrbfValue spare) {
    // Taken before the resize, which adds the spare places: 3 items with capacity 8 give 8 places
    // and a `_size` of 3.
    const auto size = static_cast<std::int32_t>(items.size());
    items.resize(static_cast<std::size_t>(std::max(capacity, size)), spare);
    NrbfArray& backing = graph.NewArray(elementType, std::move(items));
    NrbfObject& list = graph.NewObject(ClassName(elementType), "");
    list.Add("_items", NrbfType::ArrayOf(elementType), NrbfValue::Array(&backing));
    list.Add("_size", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(size));
    list.Add("_version", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(version));
    return list;
}

std::int32_t NrbfList::GrownCapacity(std::int32_t capacity, std::int32_t count) {
    // From 4 to hold 5 gives 8, and from 8 to hold 20 gives 20, since doubling alone falls short.
    if (count <= capacity) return capacity;
    std::int64_t grown = capacity == 0 ? 4 : std::int64_t{capacity} * 2;
    if (grown > 0x7FEFFFFF) grown = 0x7FEFFFFF;
    return static_cast<std::int32_t>(std::max<std::int64_t>(grown, count));
}

bool NrbfList::Items(const NrbfObject& list, std::vector<NrbfValue>& items, std::string& error) {
    // Cleared first, so a failed call leaves no stale items behind.
    items.clear();
    if (list.className.str().rfind("System.Collections.Generic.List`1[[", 0) != 0 || !list.IsSystemClass()) {
        error = "'" + list.className + "' is not a list";
        return false;
    }
    const NrbfArray* backing = list.Get("_items").AsArray();
    const auto size = list.Get("_size").AsInt32();
    if (!backing || backing->Rank() != 1 || !size) {
        error = "the list has no backing array or size";
        return false;
    }
    if (*size < 0 || static_cast<std::size_t>(*size) > backing->elements.size()) {
        error = "the list's size " + std::to_string(*size) + " does not fit its " +
                std::to_string(backing->elements.size()) + " places";
        return false;
    }
    items.assign(backing->elements.begin(), backing->elements.begin() + *size);
    return true;
}

std::int32_t NrbfList::Version(const NrbfObject& list) { return list.Get("_version").AsInt32().value_or(0); }

}  // namespace engine
