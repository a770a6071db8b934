#pragma once
// A class instance of an MS-NRBF graph: full type name, library, and its serialised members in
// declaration order, each with the type its class declares.

#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/NrbfName.h"
#include "engine/storage/NrbfType.h"
#include "engine/storage/NrbfValue.h"

namespace engine {

struct NrbfMember {
    NrbfName name;
    NrbfType type;
    NrbfValue value;
};

class NrbfObject {
public:
    NrbfObject(NrbfName className, NrbfName library) : className(std::move(className)), library(std::move(library)) {}
    // Members kept in `memory` (a graph's, so that the objects of one file share their storage).
    NrbfObject(NrbfName className, NrbfName library, std::pmr::memory_resource* memory)
        : className(std::move(className)), library(std::move(library)), members(memory) {}

    NrbfName className;  // "Game.Item"
    NrbfName library;    // the library's full name; empty for a type of the core library
    // A value type (struct): written in place where a field of its own type holds it, as the
    // formatter does; boxed in an object field it is a referenced record like any class.
    bool isValueType = false;
    std::pmr::vector<NrbfMember> members;

    NrbfObject& Add(NrbfName name, NrbfType type, NrbfValue value) {
        members.push_back(NrbfMember{std::move(name), std::move(type), value});
        return *this;
    }

    [[nodiscard]] bool IsSystemClass() const { return library.empty(); }
    [[nodiscard]] const NrbfMember* Find(std::string_view name) const {
        for (const NrbfMember& member : members)
            if (member.name == name) return &member;
        return nullptr;
    }
    // The member's value, or null when there is no such member.
    [[nodiscard]] NrbfValue Get(std::string_view name) const {
        const NrbfMember* member = Find(name);
        return member ? member->value : NrbfValue();
    }
};

}  // namespace engine
