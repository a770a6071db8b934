/*
 * Drives the static SaveController through loading, changing, marking and saving against a real
 * folder, then checks the file, the log and the reloaded values. Save objects are fetched by name
 * after Initialise, edited in place, and written by Save when a save is forced or marked as
 * required. The write finishes apart from the calling code, so the tests call Settle before they
 * look at its result. Since the controller is static, each fixture test ends with a Reset, and a
 * Reset followed by Initialise stands for a restart of the game. The last tests cover the
 * Serializer's encryption and its file name rule.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/math/RandomStream.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "game/Modules/SaveModule/BaseSaveWrapper.h"
#include "game/Modules/SaveModule/DefaultSaveWrapper.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/SaveModule/SimpleSave.h"
#include "game/Modules/Serializer/Serializer.h"
#include "game/Modules/Tween/Tween.h"
#include "support/MonoPeer.h"
#include "support/TestFolder.h"
#include "TestPaths.h"

using namespace Vornay;
using engine::LogCapture;
using test_support::MonoPeer;
using test_support::TestFolder;

namespace {

struct LevelRecord : ISaveObject {
    int levelIndex = 0;
    // Counts Flush calls on this instance. It is not listed in Fields, so it never reaches the
    // file and starts at 0 after a reload.
    int flushes = 0;
    void Flush() override { ++flushes; }
    template <class V>
    void Fields(V& v) {
        v("levelIndex", levelIndex);
    }
};

struct CoinsRecord : ISaveObject {
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
    }
};

class SaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::DataFolder::SetPath(folder.Path()); }
    void TearDown() override {
        // The controller's state is static and would carry over into the next test. It is dropped
        // while the data folder still points at this test's folder.
        SaveController::Reset();
        engine::DataFolder::SetPath({});
    }

    // Lets the writer finish and its result reach the main thread.
    void Settle() {
        // The order matters: a frame run before the write has ended would find no result to pass
        // on.
        SaveController::WaitForWrites();
        world.Frame();
    }

    std::filesystem::path SaveFile() const { return folder / "save"; }

    // Members are destroyed in reverse order, so the world goes first and the folder is still
    // there while it shuts down.
    TestFolder folder;
    engine::TestWorld world;
};

TEST(StringHashTest, KnownValuesAndTheGameNamesHashApart) {
    // Containers in a save file are found by the hash of their name, so these values must stay
    // fixed: a changed hash would leave existing progress under a number that no name leads to.
    EXPECT_EQ(StringHash::Of("level"), 1594891052);
    EXPECT_EQ(StringHash::Of(""), 371857150);
    const char* names[] = {"level", "currency:0", "currency:1", "Experience", "upgrades:0", "upgrades:1",
                           "upgrades:2", "upgrades:3", "characters", "weapon_save", "Weapon_0", "Weapon_1",
                           "Weapon_2", "Weapon_3", "TUTORIAL:FirstLevel", "TUTORIAL:CharacterUpgrade",
                           "TUTORIAL:WeaponUpgrade", "Character0", "Character1", "Character2", "Character3"};
    std::set<std::int32_t> seen;
    // insert reports false in second when the value is already in the set, so two names with the
    // same hash fail here, with the name shown.
    for (const char* n : names) EXPECT_TRUE(seen.insert(StringHash::Of(n)).second) << n;
}

TEST_F(SaveControllerTest, SameNameGivesSameObjectAndBeforeLoadLogsError) {
    LogCapture log;
    // Before Initialise there is no save to look in, so the result is null with a logged error.
    EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level"), nullptr);
    EXPECT_TRUE(log.Contains("Save controller has not been initialized"));
    SaveController::Initialise(false);
    EXPECT_TRUE(log.Contains("[Save Controller]: Save is loaded!"));
    auto a = SaveController::GetSaveObject<LevelRecord>("level");
    auto b = SaveController::GetSaveObject<LevelRecord>("level");
    ASSERT_NE(a, nullptr);
    // Both calls return the same shared object, so a change made through one is seen through the
    // other.
    EXPECT_EQ(a, b);
    // Another type for the same name is refused rather than reinterpreted.
    EXPECT_EQ(SaveController::GetSaveObject<CoinsRecord>("level"), nullptr);
}

TEST_F(SaveControllerTest, SavesOnlyWhenMarkedOrForcedAndOnlyAfterLoad) {
    LogCapture log;
    // Even a forced save does nothing before loading; otherwise an empty state could replace the
    // player's file.
    SaveController::Save(true);  // nothing loaded
    Settle();
    EXPECT_FALSE(engine::FileSystem::Exists(SaveFile()));

    SaveController::Initialise(false);
    // Loaded but neither marked nor forced: no write is made.
    SaveController::Save(false);
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 0);

    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 3;
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    EXPECT_TRUE(SaveController::IsSaveRequired());  // until the write is done
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    EXPECT_FALSE(SaveController::IsSaveRequired());
    // The finished write cleared the mark, so this call adds nothing and the count stays at 1.
    SaveController::Save(false);
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    // Forcing writes without a mark, which takes the count to 2.
    SaveController::Save(true);
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 2);
}

TEST_F(SaveControllerTest, ProgressSurvivesRestartAndUnreadContainersStayByteForByte) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 7;
    SaveController::GetSaveObject<CoinsRecord>("currency:0")->amount = 1250;
    SaveController::Save(true);
    Settle();

    // Drops the objects in memory, so the values below can only come from the file.
    SaveController::Reset();
    SaveController::Initialise(false);
    // Only the level is asked for in this run; the coins' text must come back untouched.
    auto level = SaveController::GetSaveObject<LevelRecord>("level");
    EXPECT_EQ(level->levelIndex, 7);
    level->levelIndex = 8;
    SaveController::Save(true);
    Settle();

    auto reread = SaveController::GetGlobalSave();
    // The containers keep the order in which they were first asked for: level, then coins.
    ASSERT_EQ(reread->saveObjects.size(), 2u);
    EXPECT_EQ(reread->saveObjects[0]->json, std::optional<std::string>(R"({"levelIndex":8})"));
    EXPECT_EQ(reread->saveObjects[1]->json, std::optional<std::string>(R"({"amount":1250})"));
    // This instance was created after the restart and went through one save, hence one flush. The
    // save of the first run flushed a different object.
    EXPECT_EQ(level->flushes, 1);
}

// Saves written before the library was renamed name another library; their progress still loads.
TEST_F(SaveControllerTest, ASaveNamingTheEarlierLibraryLoads) {
    std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURES_DIR) / "storage" / "formatter-save-earlier-library.bin",
                               SaveFile());
    SaveController::Initialise(false);
    auto save = SaveController::GetGlobalSave();
    ASSERT_EQ(save->saveObjects.size(), 5u);
    EXPECT_EQ(save->saveObjects[0]->json, std::optional<std::string>(R"({"levelIndex":3})"));
    // An unreadable file would have been set aside under this name, so its absence shows that the
    // save was accepted as it is.
    EXPECT_FALSE(std::filesystem::exists(folder / "save.corrupt"));
}

// `Time` and `Restored` written as auto-properties carry the compiler's backing-field names; such a
// save is the same progress. The game goes on writing the plain names.
TEST_F(SaveControllerTest, ASaveWithBackingFieldMemberNamesLoadsWithItsProgress) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 7;
    SaveController::Save(true);
    Settle();
    SaveController::Reset();

    auto read = engine::FileSystem::ReadAll(SaveFile());
    ASSERT_TRUE(read.ok);
    std::string bytes(read.bytes.begin(), read.bytes.end());
    // Member names are length-prefixed strings of the class records, each written once.
    auto rename = [&](const std::string& plain) {
        // One length byte stands before the characters, so "Time" is searched for as 04 followed
        // by its four letters. The longer name is 21 characters for "Time" and 25 for "Restored",
        // which still fit in a single length byte.
        const std::string from = std::string(1, static_cast<char>(plain.size())) + plain;
        const std::string backing = "<" + plain + ">k__BackingField";
        const std::string to = std::string(1, static_cast<char>(backing.size())) + backing;
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << plain;
        // A second match would mean that replacing the first one leaves part of the file under the
        // old name.
        ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << plain;
        bytes.replace(at, from.size(), to);
    };
    rename("Time");
    rename("Restored");
    // The edit changes the file's length, so the whole content is written anew.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(SaveFile(), std::string_view(bytes)).ok);

    LogCapture log;
    SaveController::Initialise(false);
    EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level")->levelIndex, 7);
    EXPECT_FALSE(std::filesystem::exists(folder / "save.corrupt"));
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);

    // Saving the loaded state again must bring back the plain names, each behind its own length
    // byte.
    SaveController::Save(true);
    Settle();
    auto rewritten = engine::FileSystem::ReadAll(SaveFile());
    ASSERT_TRUE(rewritten.ok);
    const std::string again(rewritten.bytes.begin(), rewritten.bytes.end());
    EXPECT_EQ(again.find("k__BackingField"), std::string::npos);
    EXPECT_NE(again.find("\x04Time"), std::string::npos);
    EXPECT_NE(again.find("\x08Restored"), std::string::npos);
}

TEST_F(SaveControllerTest, PlayTimeAccumulatesOverFlushes) {
    SaveController::Initialise(false, false, 0.0f);
    world.RunFor(2.0f);
    // Taken just before the save with no frame in between, so it equals the engine time the flush
    // sees.
    const float firstFlush = engine::Time::time();
    SaveController::Save(true);
    // The flush brings the play time up to the engine time of the save.
    EXPECT_NEAR(SaveController::GameTime(), firstFlush, 1e-4f);
    Settle();
    world.RunFor(1.0f);
    SaveController::Save(true);
    Settle();
    auto reread = SaveController::GetGlobalSave();
    // Each flush must add only the time since the previous one. If the first falls at 2 s and the
    // second at 3 s, the total is 3 s; adding the whole engine time each time would give 5 s. The
    // wide tolerance covers the extra frame that Settle runs.
    EXPECT_NEAR(reread->gameTime, firstFlush + 1.0f, 0.05f);
}

TEST_F(SaveControllerTest, AutoSaveWritesAMarkedSaveEveryThirtySecondsOnTheTweenHost) {
    // The scheduler object has to exist before Initialise(true), because the auto-save routine
    // runs on it.
    engine::GameObject* host = world.Create("Tween");
    host->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    LogCapture log;
    SaveController::Initialise(true);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 2;
    SaveController::MarkAsSaveIsRequired();
    // Stops half a second short of the delay. With 30 s that is 29.5 s, so there must be no file
    // yet; the next run of 1 s passes the mark and exactly one save follows.
    world.RunFor(SaveController::SAVE_DELAY - 0.5f, 0.1f);
    Settle();
    EXPECT_FALSE(engine::FileSystem::Exists(SaveFile()));
    world.RunFor(1.0f, 0.1f);
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    // Nothing changed since: the next round writes nothing.
    world.RunFor(SaveController::SAVE_DELAY, 0.1f);
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    // The routine belongs to the scheduler and ends with it.
    engine::Object::Destroy(host);
    SaveController::MarkAsSaveIsRequired();
    // A full delay passes with the mark set, yet the count stays at 1 because the routine went
    // away with its host.
    world.RunFor(SaveController::SAVE_DELAY + 1.0f, 0.1f);
    Settle();
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
}

TEST_F(SaveControllerTest, ACustomSaveLandsAfterAQueuedWriteOfTheSameFile) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 1;
    SaveController::Save(true);
    GlobalSave custom;
    // A save built by hand needs Init before objects are asked of it.
    custom.Init(0.0f);
    custom.GetSaveObject<LevelRecord>(StringHash::Of("level"))->levelIndex = 9;
    // There is no Settle between the two saves on purpose: the earlier write, with level 1, may
    // still be queued. It must not land later and cover level 9.
    ASSERT_TRUE(SaveController::SaveCustom(custom));
    Settle();
    auto reread = SaveController::GetGlobalSave();
    ASSERT_EQ(reread->saveObjects.size(), 1u);
    EXPECT_EQ(reread->saveObjects[0]->json, std::optional<std::string>(R"({"levelIndex":9})"));
}

// Replaces only the write step, so the rest of the wrapper behaves as the default one. Its error
// text ends up at the end of the controller's log line.
class FailingWrapper : public DefaultSaveWrapper {
public:
    bool Write(const std::vector<std::uint8_t>&, const std::string&, std::string& error) override {
        error = "disk full";
        return false;
    }
};

TEST_F(SaveControllerTest, FailedWriteIsLoggedAndKeepsTheMark) {
    SaveController::Initialise(false);
    // Installed after Initialise, so loading still goes through the usual wrapper and only the
    // write fails.
    BaseSaveWrapper::SetActiveWrapper(std::make_unique<FailingWrapper>());
    LogCapture log;
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    Settle();
    // Done after Settle, when the failing write is over. The active wrapper is shared state and
    // would otherwise affect later tests.
    BaseSaveWrapper::SetActiveWrapper(nullptr);
    EXPECT_TRUE(log.Contains("[Save Controller]: Game could not be saved: disk full"));
    EXPECT_FALSE(log.Contains("[Save Controller]: Game is saved!"));
    // The mark survives a failed write, so the next unforced save tries again.
    EXPECT_TRUE(SaveController::IsSaveRequired());
}

TEST_F(SaveControllerTest, MarkDuringWriteKeepsTheSaveDirty) {
    SaveController::Initialise(false);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    SaveController::MarkAsSaveIsRequired();  // a change after the state was taken
    Settle();
    // A finished write may only clear the mark for the state it took. Clearing the second mark as
    // well would lose the later change.
    EXPECT_TRUE(SaveController::IsSaveRequired());
}

TEST_F(SaveControllerTest, UnreadableFileIsKeptAsideAndBackupIsUsed) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 5;
    SaveController::Save(true);
    Settle();
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 6;
    // The second save turns the first file into the backup: "save" now holds level 6 and
    // "save.bak" level 5.
    SaveController::Save(true);
    Settle();
    ASSERT_TRUE(engine::FileSystem::Exists(folder / "save.bak"));
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(SaveFile(), std::string_view("not a save")).ok);

    SaveController::Reset();
    LogCapture log;
    SaveController::Initialise(false);
    // Level 5 and not 6, because the newer file was overwritten with junk and the value comes from
    // the backup. The junk itself is kept as "save.corrupt".
    EXPECT_EQ(SaveController::GetSaveObject<LevelRecord>("level")->levelIndex, 5);
    EXPECT_TRUE(log.ContainsSubstring("[Save Controller]: The save file could not be read"));
    EXPECT_TRUE(engine::FileSystem::Exists(folder / "save.corrupt"));
}

TEST_F(SaveControllerTest, MalformedContainerTextStartsFreshWithALogLine) {
    GlobalSave save;
    save.Init(0.0f);
    auto c = std::make_shared<SavedDataContainer>();
    c->hash = StringHash::Of("level");
    c->json = "{broken";
    save.saveObjects.push_back(c);
    // The container was put straight into the list, past GetSaveObject, so Init runs again over
    // the list that now holds it.
    save.Init(0.0f);
    LogCapture log;
    auto level = save.GetSaveObject<LevelRecord>(StringHash::Of("level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelIndex, 0);
    // The container stores no name, so the log line identifies it by its hash.
    EXPECT_TRUE(log.ContainsSubstring(std::to_string(StringHash::Of("level"))));
}

TEST_F(SaveControllerTest, MutatedSaveFilesNeverCrashTheReader) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 2;
    SaveController::GetSaveObject<CoinsRecord>("currency:0")->amount = 99;
    SaveController::Save(true);
    Settle();
    auto original = engine::FileSystem::ReadAll(SaveFile()).bytes;
    ASSERT_FALSE(original.empty());
    // The fixed seed repeats the same 3000 damaged files on each run, so a failure can be
    // reproduced.
    engine::RandomStream random(1234);
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        auto bytes = original;
        // Takes turns between three kinds of damage: flipping one bit, cutting the file short, and
        // overwriting one byte. The upper bound of Range is exclusive, so the index stays inside
        // the data and the cut is always shorter than the original.
        switch (i % 3) {
            case 0: bytes[static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size())))] ^=
                    static_cast<std::uint8_t>(1u << random.Range(0, 8)); break;
            case 1: bytes.resize(static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size())))); break;
            default: bytes[static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size())))] =
                    static_cast<std::uint8_t>(random.Range(0, 256)); break;
        }
        std::string error;
        // Some changes still give a readable save, such as another digit inside a stored number,
        // so success is allowed. A refusal must come with an error text.
        if (!GlobalSave::Deserialize(bytes, error)) {
            ++refused;
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(SaveControllerTest, BinaryFormatterReadsOurFileAndWritesTheSameBytes) {
    std::string log;
    // Needs the Mono tools on the machine; without them the test is skipped, not failed.
    if (!MonoPeer::MonoInstalled()) GTEST_SKIP() << "mcs/mono not installed";
    ASSERT_TRUE(MonoPeer::Ready(&log)) << log;
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelRecord>("level")->levelIndex = 4;
    SaveController::GetSaveObject<CoinsRecord>("currency:0")->amount = 1250;
    // The text mixes a two-byte and a three-byte UTF-8 character, so lengths counted in characters
    // instead of bytes would show up.
    SaveController::GetSaveObject<SimpleStringSave>("Experience")->value = "\xCE\x94 \xE2\x9C\x93";
    SaveController::GetSaveObject<SimpleBoolSave>("TUTORIAL:FirstLevel")->value = true;
    // 0.1 has no exact binary form, which makes it a good probe for how floats are written as
    // text.
    SaveController::GetSaveObject<SimpleFloatSave>("Weapon_0")->value = 0.1f;
    SaveController::Save(true);
    Settle();
    const auto monoCopy = MonoPeer::Folder() / "controller-mono.save";
    std::string printed;
    ASSERT_EQ(MonoPeer::Run("roundtrip-save " + MonoPeer::Quote(SaveFile()) + " " + MonoPeer::Quote(monoCopy), &printed), 0)
        << printed;
    // 1594891052 is the hash of "level", the first object asked for, so it appears as container 0.
    EXPECT_NE(printed.find("container 0 hash=1594891052 json={\"levelIndex\":4} Restored=True shared=True"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("saveObjects=5"), std::string::npos) << printed;
    // Reading alone could hide small differences in form; after Mono has written the save back,
    // both files must match byte for byte.
    EXPECT_EQ(engine::FileSystem::ReadAll(monoCopy).bytes, engine::FileSystem::ReadAll(SaveFile()).bytes);
}

TEST(SerializerTest, EncryptionRoundTripsAndBlanksStandForPlus) {
    const std::string text = R"({"coins":12,"name":"Δ"})";
    const std::string cipher = Serializer::Encrypt(text, "secret key");
    ASSERT_FALSE(cipher.empty());
    EXPECT_EQ(Serializer::Decrypt(cipher, "secret key"), text);
    std::string blanked = cipher;
    for (char& c : blanked) {
        // Turns each plus into a blank, as happens to such text when it passes through URL form
        // decoding. Decrypt must treat the blank as a plus.
        if (c == '+') c = ' ';
    }
    EXPECT_EQ(Serializer::Decrypt(blanked, "secret key"), text);
    LogCapture log;
    // A wrong key gives an empty text, not an exception or garbage.
    EXPECT_EQ(Serializer::Decrypt(cipher, "other key"), "");
}

TEST(SerializerTest, RefusesFileNamesThatLeaveTheDataFolder) {
    // Both kinds of slash are refused, and so is a double dot anywhere, even inside "x..y". A
    // single dot, as in "save.preset", is fine.
    for (const char* bad : {"", "..", "../save", "a/b", "a\\b", "x..y"}) EXPECT_FALSE(Serializer::IsPlainFileName(bad)) << bad;
    EXPECT_TRUE(Serializer::IsPlainFileName("save.preset"));
    LogCapture log;
    EXPECT_FALSE(SaveController::PresetsSave("../evil"));
}

}  // namespace
