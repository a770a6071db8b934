/*
 * Measures a complete save of 50 small objects to a temporary folder, including the wait for the
 * background write.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace {

// Fields hands each member to a visitor under a fixed key, so the visitor decides what is done
// with the values.
struct Progress : Vornay::ISaveObject {
    int level = 0;
    int coins = 0;
    std::string label = "weapon upgrade stage";
    std::vector<int> stages{1, 2, 3, 4, 5};
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("coins", coins);
        v("label", label);
        v("stages", stages);
    }
};

// Save with 50 save objects: flush, serialise on the calling thread, write on the writer thread.
void BM_SaveFiftyObjects(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    {
        // The inner scope destroys the world before the data path is cleared and the folder
        // deleted.
        engine::TestWorld world;
        Vornay::SaveController::Initialise(false, true);
        // Each distinct name gives a separate save object.
        for (int i = 0; i < 50; ++i) Vornay::SaveController::GetSaveObject<Progress>("object" + std::to_string(i))->coins = i;
        for (auto _ : state) {
            Vornay::SaveController::Save(true);
            // Waiting inside the loop counts the write itself and keeps saves from overlapping.
            Vornay::SaveController::WaitForWrites();
        }
    }
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFiftyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
