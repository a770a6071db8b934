#pragma once
// A record with every field kind the content, save and XML readers take, for the fuzz entries.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Vector3.h"

namespace fuzz {

ENGINE_ENUM(FuzzKind, None = 0, One = 1, Five = 5)

struct FuzzInner {
    int level = 0;
    float weight = 1.0f;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("weight", weight);
        v("label", label);
    }
};

struct FuzzRecord {
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    std::int64_t wide = 0;
    std::uint64_t unsignedWide = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string name;
    std::optional<std::string> optionalName;
    FuzzKind kind = FuzzKind::None;
    std::vector<int> levels;
    std::vector<float> weights;
    std::vector<FuzzInner> inners;
    FuzzInner inner;
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("small", small);
        v("wide", wide);
        v("unsignedWide", unsignedWide);
        v("ratio", ratio);
        v("precise", precise);
        v("name", name);
        v("optionalName", optionalName);
        v("kind", kind);
        v("levels", levels);
        v("weights", weights);
        v("inners", inners);
        v("inner", inner);
    }
};

// A record with positional small records and fixed arrays, which only the JSON readers take.
struct FuzzShapes {
    engine::Vector3 position;
    std::array<int, 3> triple{};
    std::vector<engine::Vector3> path;
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("triple", triple);
        v("path", path);
    }
};

}  // namespace fuzz
