// The save file's cost: writing and reading a GlobalSave-shaped graph of 50 containers holding
// JSON texts of the sizes the game's save objects have.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/storage/NrbfList.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

using namespace engine;

// Given as the library of the container and root classes in Build. The read benchmark also forms
// the list's class name from it, so both sides have to use the same string.
const std::string kLibrary = "Vornay, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Picks one of five text shapes by i % 5, so 50 containers hold ten of each and neighbours differ
// in size. The numbers follow i: container 46 gets an amount of 57500, and container 47 an
// upgradeLevel of 47 % 7 = 5.
std::string JsonText(int i) {
    switch (i % 5) {
        case 0: return "{\"levelIndex\":" + std::to_string(i) + ",\"worldIndex\":1,\"completedRooms\":[0,1,2,3]}";
        case 1: return "{\"amount\":" + std::to_string(1250 * i) + "}";
        case 2: return "{\"upgradeLevel\":" + std::to_string(i % 7) + "}";
        case 3:
            return "{\"selectedWeapon\":2,\"weapons\":[{\"type\":0,\"cards\":12,\"stage\":1,\"unlocked\":true},"
                   "{\"type\":1,\"cards\":3,\"stage\":0,\"unlocked\":true},{\"type\":2,\"cards\":0,\"stage\":0,"
                   "\"unlocked\":false},{\"type\":3,\"cards\":7,\"stage\":2,\"unlocked\":true}]}";
        // Reached for i = 4, 9, 14 and so on, where even and odd take turns: 4 gives false, 9
        // gives true.
        default: return "{\"isFinished\":" + std::string(i % 2 ? "true" : "false") + ",\"progress\":" + std::to_string(i) + "}";
    }
}

// Keeps the graph together with its root, because root refers to an object made by the graph. Both
// have to live until the last Write.
struct SaveGraph {
    NrbfGraph graph;
    NrbfValue root;
};

// Fills the graph from the bottom up: the containers, then the array and the list over them, then
// the root object whose fields refer to both. Nothing is cleared first, so a second call on the
// same save would add a second set of objects.
void Build(SaveGraph& save, int containers) {
    NrbfGraph& graph = save.graph;
    const NrbfType containerType = NrbfType::Class("Vornay.SavedDataContainer", kLibrary);
    std::vector<NrbfValue> items;
    for (int i = 0; i < containers; ++i) {
        NrbfObject& c = graph.NewObject("Vornay.SavedDataContainer", kLibrary);
        // Steps of 7919 give each container its own hash. The last of 50 gets 1594891052 + 49 *
        // 7919 = 1595279083, which fits an Int32; the sum would overflow from i = 69781 on.
        c.Add("hash", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(1594891052 + i * 7919));
        c.Add("json", NrbfType::String(), graph.String(JsonText(i)));
        // False for every third container starting at 0, which is 17 of the 50.
        c.Add("Restored", NrbfType::Primitive(NrbfPrimitive::Boolean), NrbfValue::Boolean(i % 3 != 0));
        items.push_back(NrbfValue::Object(&c));
    }
    NrbfArray& array = graph.NewArray(containerType, items);
    // Takes the same items as the array, so each container exists once in the graph but is reached
    // from the root by two ways, saveObjects and saveObjectsList.
    NrbfObject& list = NrbfList::Make(graph, containerType, items, NrbfList::GrownCapacity(32, containers), containers);
    NrbfObject& root = graph.NewObject("Vornay.GlobalSave", kLibrary);
    root.Add("buildId", NrbfType::String(), NrbfValue::Null());
    root.Add("levelId", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(0));
    root.Add("saveObjects", NrbfType::ArrayOf(containerType), NrbfValue::Array(&array));
    root.Add("saveObjectsList", NrbfType::SystemClass(NrbfList::ClassName(containerType)), NrbfValue::Object(&list));
    root.Add("gameTime", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(3600.5f));
    root.Add("lastExitTime", NrbfType::Primitive(NrbfPrimitive::DateTime),
             NrbfValue::DateTime(638505760890000000, NrbfDateTimeKind::Local));
    root.Add("lastFlushTime", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(120.25f));
    root.Add("Time", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(120.25f));
    save.root = NrbfValue::Object(&root);
}

void BM_NrbfWriteGlobalSave(benchmark::State& state) {
    SaveGraph save;
    Build(save, 50);
    std::size_t bytes = 0;
    for (auto _ : state) {
        NrbfWriteResult written = NrbfWriter::Write(save.root);
        // The graph does not change between writes, so the size of the last one can stand for all
        // when the total is worked out below.
        bytes = written.bytes.size();
        benchmark::DoNotOptimize(written.bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NrbfWriteGlobalSave);

void BM_NrbfReadGlobalSave(benchmark::State& state) {
    SaveGraph save;
    Build(save, 50);
    // Written once before the loop, so that only reading is timed.
    const std::vector<std::uint8_t> file = NrbfWriter::Write(save.root).bytes;
    NrbfReadOptions options;
    // Names the classes Build makes objects of. The list's name comes from the same ClassName call
    // on the same element type, so a class changed in Build has to be changed here too.
    options.allowedClasses = {"Vornay.GlobalSave", "Vornay.SavedDataContainer",
                              NrbfList::ClassName(NrbfType::Class("Vornay.SavedDataContainer", kLibrary))};
    for (auto _ : state) {
        NrbfReadResult read = NrbfReader::Read(file, options);
        benchmark::DoNotOptimize(read.root.AsObject());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_NrbfReadGlobalSave);

}  // namespace
