/*
 * Turns a plain SaveData into an MS-NRBF object graph that storage tests can write and read back.
 * A test takes a SaveData, its own or one from TypicalSave or FormatterSave, and passes it with a
 * graph to BuildSave, which returns the root value. The objects are made by the graph and linked
 * by address, so keep the graph alive as long as the value is in use. SaveReadOptions names the
 * classes of that same graph, so a class added in BuildSave belongs in its list too.
 */
#pragma once
// The game's save file shape, described with the engine's MS-NRBF model the way the save system
// will describe it: Vornay.GlobalSave with its containers, array and list.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/NrbfGraph.h"
#include "engine/storage/NrbfList.h"
#include "engine/storage/NrbfReader.h"

namespace storage_test {

inline const std::string kLibrary = "Vornay, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct ContainerData {
    std::int32_t hash = 0;
    // Without a value the member is written as null; an empty text is still written as a string,
    // so the two stay distinct.
    std::optional<std::string> json;
    bool restored = false;
};

struct SaveData {
    std::optional<std::string> buildId;
    std::int32_t levelId = 0;
    std::vector<ContainerData> containers;
    // Raised to the number of containers by BuildSave when it is smaller, so 0 means a list with
    // no spare places.
    std::int32_t listCapacity = 0;
    std::int32_t listVersion = 0;
    float gameTime = 0;
    std::int64_t exitTicks = 0;
    engine::NrbfDateTimeKind exitKind = engine::NrbfDateTimeKind::Local;
    float lastFlushTime = 0;
    float time = 0;
};

inline engine::NrbfType ContainerType() { return engine::NrbfType::Class("Vornay.SavedDataContainer", kLibrary); }

inline engine::NrbfReadOptions SaveReadOptions() {
    engine::NrbfReadOptions options;
    // The list's class name is derived from ContainerType, the same call BuildSave uses, so the
    // name allowed here and the name written can't drift apart.
    options.allowedClasses = {"Vornay.GlobalSave", "Vornay.SavedDataContainer",
                              engine::NrbfList::ClassName(ContainerType())};
    return options;
}

inline engine::NrbfValue BuildSave(engine::NrbfGraph& graph, const SaveData& data) {
    using namespace engine;
    std::vector<NrbfValue> containers;
    for (const ContainerData& c : data.containers) {
        NrbfObject& container = graph.NewObject("Vornay.SavedDataContainer", kLibrary);
        container.Add("hash", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(c.hash));
        container.Add("json", NrbfType::String(), c.json ? graph.String(*c.json) : NrbfValue::Null());
        container.Add("Restored", NrbfType::Primitive(NrbfPrimitive::Boolean), NrbfValue::Boolean(c.restored));
        // The array and the list below are both built from these values, so they refer to the same
        // container objects and not to copies.
        containers.push_back(NrbfValue::Object(&container));
    }
    NrbfArray& array = graph.NewArray(ContainerType(), containers);
    // The capacity can't be less than the item count: five containers with listCapacity 8 give 8,
    // with listCapacity 0 they give 5.
    NrbfObject& list = NrbfList::Make(graph, ContainerType(), containers,
                                      std::max<std::int32_t>(data.listCapacity, static_cast<std::int32_t>(containers.size())),
                                      data.listVersion);

    NrbfObject& save = graph.NewObject("Vornay.GlobalSave", kLibrary);
    save.Add("buildId", NrbfType::String(), data.buildId ? graph.String(*data.buildId) : NrbfValue::Null());
    save.Add("levelId", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(data.levelId));
    save.Add("saveObjects", NrbfType::ArrayOf(ContainerType()), NrbfValue::Array(&array));
    save.Add("saveObjectsList", NrbfType::SystemClass(NrbfList::ClassName(ContainerType())), NrbfValue::Object(&list));
    save.Add("gameTime", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(data.gameTime));
    save.Add("lastExitTime", NrbfType::Primitive(NrbfPrimitive::DateTime), NrbfValue::DateTime(data.exitTicks, data.exitKind));
    save.Add("lastFlushTime", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(data.lastFlushTime));
    save.Add("Time", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(data.time));
    return NrbfValue::Object(&save);
}

inline SaveData TypicalSave() {
    SaveData data;
    data.levelId = 4;
    // Mixes a negative hash, a missing json, an empty json and non-ASCII UTF-8. That literal is
    // split before "code" because c is a hex digit and would otherwise be read as part of the \xAF
    // escape.
    data.containers = {{1594891052, "{\"levelIndex\":3}", true},
                       {371857150, "{\"amount\":1250}", false},
                       {-5, std::nullopt, true},
                       {77, "{\"name\":\"\xCE\x94 \xC3\xBCn\xC3\xAF" "code \xE2\x9C\x93\"}", false},
                       {78, "", true}};
    data.listCapacity = 8;
    data.listVersion = 5;
    data.gameTime = 321.75f;
    data.exitTicks = 638505760890000000;
    data.lastFlushTime = 12.5f;
    data.time = 12.5f;
    return data;
}

// The save the peer program's "write-save" builds (tests/fixtures/storage/formatter-save.bin is the
// formatter's file of it): five containers added one by one, so the list has grown to 8 places.
inline SaveData FormatterSave() {
    SaveData data;
    data.levelId = 4;
    const char* texts[] = {"{\"levelIndex\":3}", "{\"amount\":1250}", "",
                           "{\"name\":\"\xCE\x94 \xC3\xBCn\xC3\xAF" "code \xE2\x9C\x93\"}", "{}"};
    // Each hash is 7919 above the one before, ending at 1594922728, which still fits in 32 bits.
    // Items 0, 2 and 4 are marked restored.
    for (int i = 0; i < 5; ++i) data.containers.push_back({1594891052 + i * 7919, texts[i], i % 2 == 0});
    data.listCapacity = 8;
    // One version step for each of the five additions.
    data.listVersion = 5;
    data.gameTime = 321.75f;
    data.exitTicks = 638505760890000000;
    data.lastFlushTime = 12.5f;
    data.time = 12.5f;
    return data;
}

}  // namespace storage_test
