/*
 * Converts a save to and from the .NET binary format (NRBF). Live containers are in
 * saveObjectsList; saveObjects is the array form a load starts from. Deserialize fills only the
 * array, so Init must follow to build the list. Flush copies the list back to the array, flushes
 * the containers and updates the times, and belongs before Serialize so that current progress is
 * written. Array and list share containers by pointer. Deserialize returns null with an error text
 * on failure.
 */
#include "game/Modules/SaveModule/GlobalSave.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/storage/NrbfGraph.h"
#include "engine/storage/NrbfList.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace Vornay {

using namespace engine;

namespace {

NrbfType ContainerType(const char* library = GlobalSave::kLibraryName) {
    return NrbfType::Class(GlobalSave::kContainerClassName, library);
}

// The library the save's types were written under before they took the game's own name. The list's
// class name spells its element's library out, so saves of that time are only read with it allowed.
constexpr const char* kEarlierLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

NrbfReadOptions ReadOptions() {
    NrbfReadOptions options;
    options.allowedClasses = {GlobalSave::kClassName, GlobalSave::kContainerClassName,
                              NrbfList::ClassName(ContainerType(kEarlierLibraryName)), NrbfList::ClassName(ContainerType())};
    // A save holds a few dozen containers of short texts; far larger files are not ours.
    options.maxInputBytes = std::size_t{32} << 20;
    return options;
}

// `Time` and `Restored` may be written as auto-properties, whose members carry the compiler's
// backing-field names; both forms are the same player's progress. Saves are written in the plain form.
const NrbfMember* FindMember(const NrbfObject& o, std::string_view name) {
    if (const NrbfMember* m = o.Find(name)) return m;
    if (name == "Time" || name == "Restored") return o.Find("<" + std::string(name) + ">k__BackingField");
    return nullptr;
}

// The result points into the object, so it is valid only while the read graph lives. The error is
// written only when the member is missing.
const NrbfValue* Member(const NrbfObject& o, const char* name, std::string& error) {
    const NrbfMember* m = FindMember(o, name);
    if (!m) error = std::string("the save has no member '") + name + "'";
    return m ? &m->value : nullptr;
}

}  // namespace

// Keeps capacity and version as a .NET list would, since Serialize writes both. With capacity 4,
// the fifth container triggers growth. Pushing to saveObjectsList directly would skip this
// bookkeeping.
void GlobalSave::Append(std::shared_ptr<SavedDataContainer> container) {
    const auto count = static_cast<std::int32_t>(saveObjectsList.size()) + 1;
    if (count > listCapacity_) listCapacity_ = NrbfList::GrownCapacity(listCapacity_, count);
    ++listVersion_;
    saveObjectsList.push_back(std::move(container));
}

void GlobalSave::Init(float time) {
    // A list made from the loaded array: as many places as containers, never changed yet.
    saveObjectsList = saveObjects;
    listCapacity_ = static_cast<std::int32_t>(saveObjectsList.size());
    listVersion_ = 0;
    // The containers are shared, so this also resets the ones in saveObjects. Null entries are not
    // allowed here.
    for (auto& c : saveObjectsList) c->Restored = false;
    // Both clocks start at the same value, so the next flush counts only time since this call, not
    // times loaded from the file.
    lastFlushTime = time;
    Time = time;
}

void GlobalSave::Flush() {
    // Copying pointers first is enough: the containers flushed next are the same objects in both.
    saveObjects = saveObjectsList;
    for (auto& c : saveObjectsList) c->Flush();
    UpdateTime(engine::Time::time());
    // Adds the stretch since the last flush, then moves the mark so it is counted once: with Time
    // 25 and a mark of 10, gameTime grows by 15 and a second flush at 25 adds nothing.
    gameTime += Time - lastFlushTime;
    lastFlushTime = Time;
    lastExitTime = Clock::Now();
}

std::vector<std::uint8_t> GlobalSave::Serialize() const {
    NrbfGraph graph;
    std::vector<NrbfValue> containers;
    std::vector<NrbfValue> listItems;
    // The array and the list hold the same container records.
    auto valueOf = [&](const SavedDataContainer& c) {
        NrbfObject& o = graph.NewObject(kContainerClassName, kLibraryName);
        o.Add("hash", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(c.hash));
        // A missing text is written as null, which keeps it distinct from an empty one.
        o.Add("json", NrbfType::String(), c.json ? graph.String(*c.json) : NrbfValue::Null());
        o.Add("Restored", NrbfType::Primitive(NrbfPrimitive::Boolean), NrbfValue::Boolean(c.Restored));
        return NrbfValue::Object(&o);
    };
    // Maps a container to its record by address. Without it, a container in both the array and the
    // list would be written as two separate records. Containers with equal contents at different
    // addresses stay separate.
    std::vector<std::pair<const SavedDataContainer*, NrbfValue>> made;
    auto find = [&](const SavedDataContainer* c) -> NrbfValue {
        for (auto& [p, v] : made) {
            if (p == c) return v;
        }
        NrbfValue v = valueOf(*c);
        made.emplace_back(c, v);
        return v;
    };
    for (const auto& c : saveObjects) containers.push_back(find(c.get()));
    for (const auto& c : saveObjectsList) listItems.push_back(find(c.get()));

    NrbfArray& array = graph.NewArray(ContainerType(), containers);
    // Guards against a capacity below the item count: with capacity 3 and four items, 4 is
    // written.
    const auto capacity = std::max(listCapacity_, static_cast<std::int32_t>(listItems.size()));
    NrbfObject& list = NrbfList::Make(graph, ContainerType(), listItems, capacity, listVersion_);

    NrbfObject& root = graph.NewObject(kClassName, kLibraryName);
    root.Add("buildId", NrbfType::String(), buildId ? graph.String(*buildId) : NrbfValue::Null());
    root.Add("levelId", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(levelId));
    root.Add("saveObjects", NrbfType::ArrayOf(ContainerType()), NrbfValue::Array(&array));
    root.Add("saveObjectsList", NrbfType::SystemClass(NrbfList::ClassName(ContainerType())), NrbfValue::Object(&list));
    root.Add("gameTime", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(gameTime));
    const auto kind = lastExitTime.Kind() == DateTimeKind::Utc     ? NrbfDateTimeKind::Utc
                      : lastExitTime.Kind() == DateTimeKind::Local ? NrbfDateTimeKind::Local
                                                                   : NrbfDateTimeKind::Unspecified;
    root.Add("lastExitTime", NrbfType::Primitive(NrbfPrimitive::DateTime), NrbfValue::DateTime(lastExitTime.Ticks(), kind));
    root.Add("lastFlushTime", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(lastFlushTime));
    root.Add("Time", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Single(Time));
    auto written = NrbfWriter::Write(NrbfValue::Object(&root));
    // The move avoids a copy: a member of a local is not moved implicitly on return.
    return std::move(written.bytes);
}

// Nothing partial escapes, as each failure returns null. Pass an empty error, because the levelId
// check adds its message only if none is there.
std::unique_ptr<GlobalSave> GlobalSave::Deserialize(const std::vector<std::uint8_t>& bytes, std::string& error) {
    NrbfReadResult read = NrbfReader::Read(bytes, ReadOptions());
    if (!read) {
        error = read.error;
        return nullptr;
    }
    const NrbfObject* root = read.root.AsObject();
    // Compares the class name without the library, so saves under the game's earlier library name
    // pass too.
    if (!root || root->className != kClassName) {
        error = "the file's root is not a save";
        return nullptr;
    }
    auto save = std::make_unique<GlobalSave>();
    const NrbfValue* v = nullptr;
    if (!(v = Member(*root, "buildId", error))) return nullptr;
    // The member must exist, but a null value leaves buildId unset.
    if (const std::string* s = v->AsString()) save->buildId = *s;
    if (!(v = Member(*root, "levelId", error)) || !v->AsInt32()) {
        if (error.empty()) error = "levelId is not an Int32";
        return nullptr;
    }
    save->levelId = *v->AsInt32();

    auto readFloat = [&](const char* name, float& out) {
        const NrbfValue* f = Member(*root, name, error);
        if (!f) return false;
        if (!f->AsSingle()) {
            error = std::string(name) + " is not a Single";
            return false;
        }
        out = *f->AsSingle();
        return true;
    };
    if (!readFloat("gameTime", save->gameTime) || !readFloat("lastFlushTime", save->lastFlushTime) ||
        !readFloat("Time", save->Time)) {
        return nullptr;
    }
    if (!(v = Member(*root, "lastExitTime", error))) return nullptr;
    if (auto ticks = v->AsDateTimeTicks()) {
        // The ambiguous daylight-saving form becomes plain Local, and is written back as such.
        const auto k = v->AsDateTimeKind().value_or(NrbfDateTimeKind::Unspecified);
        const auto kind = k == NrbfDateTimeKind::Utc ? DateTimeKind::Utc
                          : (k == NrbfDateTimeKind::Local || k == NrbfDateTimeKind::LocalAmbiguousDst)
                              ? DateTimeKind::Local
                              : DateTimeKind::Unspecified;
        // Checked before DateTime is built, as the number comes straight from the file.
        if (*ticks < 0 || *ticks > DateTime::MaxValue().Ticks()) {
            error = "lastExitTime is out of range";
            return nullptr;
        }
        save->lastExitTime = DateTime(*ticks, kind);
    } else {
        error = "lastExitTime is not a DateTime";
        return nullptr;
    }

    // The array is what a load starts from; the list record only has to be well formed.
    if (!(v = Member(*root, "saveObjects", error))) return nullptr;
    // A null array is accepted as a save without containers.
    if (!v->IsNull()) {
        const NrbfArray* array = v->AsArray();
        if (!array) {
            error = "saveObjects is not an array";
            return nullptr;
        }
        for (const NrbfValue& e : array->elements) {
            // Dropping nulls here lets Init, Flush and Serialize dereference the loaded containers
            // unchecked; an array of five with two nulls yields three.
            if (e.IsNull()) continue;
            const NrbfObject* o = e.AsObject();
            if (!o || o->className != kContainerClassName) {
                error = "saveObjects holds something other than containers";
                return nullptr;
            }
            auto c = std::make_shared<SavedDataContainer>();
            const NrbfMember* hashM = o->Find("hash");
            const NrbfMember* jsonM = o->Find("json");
            const NrbfMember* restoredM = FindMember(*o, "Restored");
            const NrbfValue* hash = hashM ? &hashM->value : nullptr;
            const NrbfValue* json = jsonM ? &jsonM->value : nullptr;
            const NrbfValue* restored = restoredM ? &restoredM->value : nullptr;
            // One bad container rejects the whole save; for the main file,
            // DefaultSaveWrapper::Load then falls back to the backup.
            if (!hash || !hash->AsInt32() || !json || (!json->IsNull() && !json->AsString()) || !restored ||
                !restored->AsBoolean()) {
                error = "a container is malformed";
                return nullptr;
            }
            c->hash = *hash->AsInt32();
            if (const std::string* s = json->AsString()) c->json = *s;
            c->Restored = *restored->AsBoolean();
            save->saveObjects.push_back(std::move(c));
        }
    }
    if (!(v = Member(*root, "saveObjectsList", error))) return nullptr;
    if (const NrbfObject* list = v->AsObject()) {
        std::vector<NrbfValue> items;
        // The items are read only as a check and then dropped; a broken list rejects the save,
        // while a null one passes.
        if (!NrbfList::Items(*list, items, error)) return nullptr;
    }
    return save;
}

}  // namespace Vornay
