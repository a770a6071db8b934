#include "engine/render/RuntimeAssets.h"

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct Entry {
    Asset* asset;
    ObjectHandle handle;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Destroyed assets are freed by the engine; forget them.
void Prune() {
    auto& e = Entries();
    std::erase_if(e, [](const Entry& x) { return !ObjectTable::IsLive(x.handle); });
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] {
        Prune();
        std::vector<Entry> alive;
        alive.swap(Entries());
        for (const Entry& x : alive) delete x.asset;
    });
    return true;
}();

}  // namespace

void RuntimeAssets::Add(Asset* asset) {
    if (!asset) return;
    auto& e = Entries();
    // Keeps the list near the number of live assets in long runs.
    if (e.size() >= 64 && (e.size() & (e.size() - 1)) == 0) Prune();
    e.push_back({asset, asset->handle()});
}

std::size_t RuntimeAssets::count() {
    Prune();
    return Entries().size();
}

}  // namespace engine
