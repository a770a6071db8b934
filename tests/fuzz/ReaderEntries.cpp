// The fuzz entries of the readers of outside and authored data.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzRecord.h"
#include "game/Modules/SaveModule/GlobalSave.h"
#include "game/Modules/Serializer/XmlRecord.h"

namespace fuzz {

namespace {

// A view of the input's own bytes, with no copy and no terminating zero. Zero bytes inside count
// as text, and the view is valid only as long as the data.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The log echo is off: a fuzz run produces a log line for most inputs.
void Quiet() {
    // A static local is initialised once, so the echo is switched off on the first call only; if a
    // caller turns it on again, later calls leave it on.
    static const bool done = [] {
        engine::Debug::SetEcho(false);
        return true;
    }();
    (void)done;
}

}  // namespace

int SaveReader(const std::uint8_t* data, std::size_t size) {
    Quiet();
    std::string error;
    auto save = Vornay::GlobalSave::Deserialize(std::vector<std::uint8_t>(data, data + size), error);
    // Refusing the bytes is a pass: an entry fails by crashing, hanging or letting an exception
    // out, not by its return value.
    if (!save) return 0;
    // What reads is written again, and its containers' texts reach the lenient reader as a load
    // would take them.
    (void)save->Serialize();
    for (const auto& c : save->saveObjects) {
        // A new record for each container, so nothing read from one text is left over for the
        // next.
        FuzzRecord record;
        if (c && c->json) (void)engine::FromJsonText(*c->json, record);
    }
    return 0;
}

int XmlRecords(const std::uint8_t* data, std::size_t size) {
    Quiet();
    FuzzRecord record;
    std::string error;
    // Only a record that was read whole is written back; the result of the writing is not checked.
    if (Vornay::XmlRecord::Read(Text(data, size), record, error)) {
        std::string writeError;
        (void)Vornay::XmlRecord::Write(record, writeError);
    }
    return 0;
}

int Preferences(const std::uint8_t* data, std::size_t size) {
    Quiet();
    namespace fs = std::filesystem;
    // A folder of its own for the run, removed at exit.
    struct Folder {
        // The process id keeps runs going on at the same time out of each other's folder.
        fs::path path = fs::temp_directory_path() / ("vornay-fuzz-prefs-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            // The overload with an error code does not throw, as an exception leaving a destructor
            // would end the process.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    // Made on the first call and removed when the process exits normally, so the inputs of one run
    // share the folder.
    static const Folder owned;
    const fs::path& folder = owned.path;
    engine::DataFolder::SetPath(folder);
    std::error_code ignored;
    // Files left by the previous input go first, so that each input meets only its own
    // preferences.
    for (const auto& e : fs::directory_iterator(folder, ignored)) fs::remove(e.path(), ignored);
    {
        std::FILE* file = std::fopen((folder / std::string(engine::PlayerPrefs::kFileName)).c_str(), "wb");
        if (!file) return 0;
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // Comes after the file is closed, since buffered bytes may not reach the disk before that.
    engine::PlayerPrefs::Reload();
    (void)engine::PlayerPrefs::GetInt("a");
    (void)engine::PlayerPrefs::GetFloat("b");
    (void)engine::PlayerPrefs::GetString("c");
    return 0;
}

int LenientJson(const std::uint8_t* data, std::size_t size) {
    Quiet();
    FuzzRecord record;
    if (engine::FromJsonText(Text(data, size), record)) (void)engine::ToJsonText(record);
    FuzzShapes shapes;
    // The same bytes are tried against a second record type, whether or not the first one took
    // them.
    if (engine::FromJsonText(Text(data, size), shapes)) (void)engine::ToJsonText(shapes);
    return 0;
}

int StrictJson(const std::uint8_t* data, std::size_t size) {
    Quiet();
    engine::JsonFault fault;
    const engine::Json json = engine::ParseJson(Text(data, size), &fault);
    // Text that does not parse comes back as a discarded value, not as an exception.
    if (json.is_discarded()) return 0;
    (void)json.dump();
    const engine::Json copy = json;
    engine::ReadContext context;
    context.file = "fuzz.json";
    // Each record has its own try, so a refusal by the first does not skip the second. Only
    // ContentError counts as a refusal; any other exception escapes and fails the run.
    try {
        FuzzRecord record;
        engine::ReadFields(copy, record, context);
    } catch (const engine::ContentError&) {
    }
    try {
        FuzzShapes shapes;
        engine::ReadFields(copy, shapes, context);
    } catch (const engine::ContentError&) {
    }
    return 0;
}

}  // namespace fuzz
