#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TestWorld.h"

using namespace engine;

namespace {

// Components of several sizes, each filling its payload with a pattern of its own.
template <std::size_t Bytes>
class Payload : public Behaviour {
public:
    void Fill(std::uint8_t seed) {
        for (std::size_t i = 0; i < Bytes; ++i) data[i] = static_cast<std::uint8_t>(seed + i);
    }
    [[nodiscard]] bool Holds(std::uint8_t seed) const {
        for (std::size_t i = 0; i < Bytes; ++i)
            if (data[i] != static_cast<std::uint8_t>(seed + i)) return false;
        return true;
    }
    std::array<std::uint8_t, Bytes> data{};
};

class alignas(64) Aligned : public Behaviour {
public:
    float lanes[16] = {};
};

}  // namespace

// Blocks are reused after objects are freed; no two live objects may share memory, whatever the
// mix of sizes (two neighbouring ones, and one larger than the chunked sizes).
TEST(ObjectMemory, LiveObjectsNeverShareMemoryAcrossFreesAndReuse) {
    TestWorld world;
    struct Held {
        GameObject* go;
        Payload<8>* small;
        Payload<24>* next;
        Payload<4000>* large;
        std::uint8_t seed;
    };
    std::vector<Held> held;
    auto make = [&](std::uint8_t seed) {
        GameObject* go = world.Create("o");
        Held h{go, go->AddComponent<Payload<8>>(), go->AddComponent<Payload<24>>(), go->AddComponent<Payload<4000>>(),
               seed};
        h.small->Fill(seed);
        h.next->Fill(static_cast<std::uint8_t>(seed + 1));
        h.large->Fill(static_cast<std::uint8_t>(seed + 2));
        held.push_back(h);
    };
    for (int i = 0; i < 300; ++i) make(static_cast<std::uint8_t>(i));
    // Free every other one, then make as many again into the freed blocks.
    std::vector<Held> kept;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (i % 2 == 0) Object::Destroy(held[i].go);
        else kept.push_back(held[i]);
    }
    world.Frame();
    held = kept;
    for (int i = 0; i < 150; ++i) make(static_cast<std::uint8_t>(100 + i));
    world.Frame();

    for (const Held& h : held) {
        ASSERT_TRUE(h.go->IsAlive());
        EXPECT_TRUE(h.small->Holds(h.seed));
        EXPECT_TRUE(h.next->Holds(static_cast<std::uint8_t>(h.seed + 1)));
        EXPECT_TRUE(h.large->Holds(static_cast<std::uint8_t>(h.seed + 2)));
        EXPECT_EQ(h.go->GetComponent<Payload<24>>(), h.next);
    }
}

TEST(ObjectMemory, OverAlignedComponentsKeepTheirAlignment) {
    TestWorld world;
    for (int i = 0; i < 20; ++i) {
        auto* c = world.Create("o")->AddComponent<Aligned>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c) % 64, 0u) << i;
    }
}
