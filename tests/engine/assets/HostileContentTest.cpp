/*
 * Writes broken, out-of-range and over-nested JSON to disk and checks that loading ends in a
 * ContentError or a recorded fault, while the runtime reader falls back to defaults. Each fixture
 * test saves documents into its own assets folder, loads them through the real entry points and
 * compares the reported file, field path and message. ContentFault is static state that keeps the
 * first fault, so checks clear it before the load they are about. NumberRecord serves both
 * readers, which lets the strict and the lenient answer to the same kind of value be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFault.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/TestWorld.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/Physics.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/FuzzRecord.h"
#include "support/TestFolder.h"
#include "TestPaths.h"

using namespace engine;

namespace {

// The fuzz entries' record, with every field kind, as a data asset.
class NumberRecord : public Asset, public fuzz::FuzzRecord {
public:
    // Defaults that are not zero tell a field that was left alone from one overwritten with 0; the
    // lenient test compares against these numbers.
    NumberRecord() {
        count = 7;
        small = 1;
        wide = 2;
        unsignedWide = 3;
        ratio = 0.5f;
        precise = 0.25;
    }
    template <class V>
    void Fields(V& v) {
        // The qualified call passes the visitor on to the inherited record, so the asset has the
        // same field names as the record.
        FuzzRecord::Fields(v);
    }
};
ENGINE_ASSET(NumberRecord);

// Repeats open, then adds inner, then repeats close: ("[", "]", "1", 2) gives [[1]]. With close
// and inner empty it simply repeats a piece of text, which is how the long expected field paths
// are built.
std::string Nested(const std::string& open, const std::string& close, const std::string& inner, int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

// A chain of children, each object inside its parent's "children".
std::string DeepChildren(int levels) {
    // Every level adds two JSON nestings, an object and its array. One level gives {"prefab":
    // {"name": "n", "children": [{"name": "leaf"}]}}.
    return "{\"prefab\": " + Nested("{\"name\": \"n\", \"children\": [", "]}", "{\"name\": \"leaf\"}", levels) + "}";
}

// An assets folder of its own per test, written from the table's documents.
class HostileContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both documents must exist before SetRoot, which reads settings/build and throws if it is
        // bad.
        Write("settings/build", R"({"scenes": ["scenes/Good"]})");
        Write("scenes/Good", R"({"scene": {}, "objects": [{"name": "A"}]})");
        Resources::SetRoot(folder.Path());
        DataFolder::SetPath(dataFolder.Path());
    }
    // Runs before the folder members are destroyed, so neither static path is left pointing into
    // them.
    void TearDown() override {
        Resources::SetRoot(GAME_ASSETS_DIR);
        DataFolder::SetPath({});
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        // Binary mode writes the bytes exactly as given, including the invalid one in the UTF-8
        // case. The temporary stream closes at the end of the statement, so the file is complete
        // before a load, and writing the same path again replaces its content.
        std::ofstream(folder / (path + ".json"), std::ios::binary) << text;
    }
    // Loads through `load`; the error must name the file and the field and say what was wrong.
    template <class F>
    void ExpectRefused(F&& load, const std::string& file, const std::string& field, const std::string& fragment) {
        // An earlier fault would otherwise stay the first one and be taken for this load's.
        ContentFault::Clear();
        try {
            load();
            ADD_FAILURE() << file << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), Resources::FilePath(file)) << e.what();
            EXPECT_EQ(e.field(), field) << e.what();
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
        // The fault must be recorded as well as thrown. ASSERT leaves only this helper, before the
        // empty optional would be dereferenced, and the caller's loop goes on to its next case.
        ASSERT_TRUE(ContentFault::First().has_value());
        EXPECT_NE(ContentFault::First()->find(Resources::FilePath(file)), std::string::npos);
    }

    test_support::TestFolder folder;
    test_support::TestFolder dataFolder;
    // Declared last, so it is destroyed before the two folders.
    TestWorld world;
};

TEST_F(HostileContentTest, EveryKindOfBadNumberOrNestingIsAContentErrorWithFileAndField) {
    struct Case {
        const char* name;
        std::string document;
        std::string field;
        std::string fragment;
    };
    // Values sit just past a limit: 256 for a byte, 1e39 for a float that ends near 3.4e38, 1e400
    // for a double. 18446744073709551615 would become -1 if it wrapped into a signed 64-bit
    // integer. In DeepArrays the record is level 1 and the levels array level 2, so the array
    // refused at level 257 lies 255 index steps below levels.
    const std::vector<Case> cases = {
        {"Overflow", R"({"$type": "NumberRecord", "ratio": 1e400})", "ratio", "the number 1e400 is beyond the range"},
        {"OverflowInArray", R"({"$type": "NumberRecord", "levels": [1, -2e999]})", "levels[1]", "beyond the range"},
        {"FloatBeyondFloat", R"({"$type": "NumberRecord", "ratio": 1e39})", "ratio", "finite number within the range of a float"},
        {"InfinityText", R"({"$type": "NumberRecord", "precise": "Infinity"})", "precise", "expected a finite number"},
        {"Fraction", R"({"$type": "NumberRecord", "count": 2.5})", "count", "expected an integer from"},
        {"FloatTooLargeForInt", R"({"$type": "NumberRecord", "count": 1e30})", "count", "expected an integer from"},
        {"IntOutOfRange", R"({"$type": "NumberRecord", "count": 3000000000})", "count", "expected an integer from"},
        {"ByteOutOfRange", R"({"$type": "NumberRecord", "small": 256})", "small", "expected an integer from 0 to 255"},
        {"NegativeUnsigned", R"({"$type": "NumberRecord", "unsignedWide": -1})", "unsignedWide", "expected an integer from 0"},
        {"Int64Wraps", R"({"$type": "NumberRecord", "wide": 18446744073709551615})", "wide", "expected an integer from"},
        {"UndeclaredEnum", R"({"$type": "NumberRecord", "kind": 3})", "kind", "3 is not a value of FuzzKind"},
        {"EnumFraction", R"({"$type": "NumberRecord", "kind": 1.5})", "kind", "expected a value of the enumeration"},
        {"DeepArrays", R"({"$type": "NumberRecord", "levels": )" + Nested("[", "]", "1", 5000) + "}",
         "levels" + Nested("[0]", "", "", 255), "nested deeper than 256 levels"},
        {"InvalidUtf8", "{\"$type\": \"NumberRecord\", \"name\": \"\xff\"}", "name", "malformed JSON"},
    };
    for (const auto& c : cases) {
        // Adds the case name to failures reported from inside ExpectRefused, whose own line
        // numbers are the same for every case.
        SCOPED_TRACE(c.name);
        const std::string path = std::string("data/") + c.name;
        Write(path, c.document);
        ExpectRefused([&] { Resources::Load<NumberRecord>(path); }, path, c.field, c.fragment);
    }
    // In range, integral and declared values still read, a whole float into an integer included.
    Write("data/Good", R"({"$type": "NumberRecord", "count": 4.0, "small": 255, "wide": -9223372036854775808,
        "unsignedWide": 18446744073709551615, "ratio": 3.4028235e38, "kind": 5, "levels": [1, 2]})");
    const auto* good = Resources::Load<NumberRecord>("data/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->count, 4);
    EXPECT_EQ(good->small, 255);
    EXPECT_EQ(good->wide, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(good->unsignedWide, std::numeric_limits<std::uint64_t>::max());
    // Compared exactly: the text has to read as the largest float, neither rounded below it nor
    // turned into infinity by the range check.
    EXPECT_EQ(good->ratio, std::numeric_limits<float>::max());
    EXPECT_EQ(good->kind, fuzz::FuzzKind::Five);
}

TEST_F(HostileContentTest, DeepTreesAndLongChainsAreRefusedBeforeAnythingRecurses) {
    // Gives about 6000 JSON nestings, so the text parser has to stop long before any object is
    // built.
    Write("prefabs/Deep", DeepChildren(3000));
    try {
        Resources::Load<GameObject>("prefabs/Deep");
        ADD_FAILURE() << "a tree of 3000 levels was loaded";
    } catch (const ContentError& e) {
        // Where the parse stopped: 127 objects down, at the array that would open the next level.
        EXPECT_EQ(e.field(), "prefab" + Nested(".children[0]", "", "", 127) + ".children");
        EXPECT_NE(std::string(e.what()).find("nested deeper than 256 levels"), std::string::npos);
    }

    // A tree handed over already parsed is bounded by its children.
    Json tree = Json::parse(R"({"name": "leaf"})");
    // Each pass moves the tree so far into a new parent as its only child. No text is parsed, so
    // the limit on JSON nesting does not apply and the builder's own count of children has to
    // refuse the 300 levels.
    for (int i = 0; i < 300; ++i) tree = Json{{"name", "n"}, {"children", Json::array({std::move(tree)})}};
    try {
        SceneBuilder::BuildTemplate(Json{{"prefab", std::move(tree)}}, "inline");
        ADD_FAILURE() << "a tree of 300 levels was built";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("children nested deeper than 256 levels"), std::string::npos) << e.what();
    }

    // Templates made of templates: a chain longer than the bound ends in an error, not in the stack.
    const int chain = static_cast<int>(Resources::kMaxReferenceDepth) + 6;
    // Each file is shallow and names the next one; C0 holds {"prefab": {"name": "c", "children":
    // [{"template": "prefabs/C1"}]}}. The last has no child, so this is a long chain and not a
    // cycle, and only the bound on reference depth can end it.
    for (int i = 0; i < chain; ++i) {
        const std::string child = i + 1 < chain ? R"(, "children": [{"template": "prefabs/C)" + std::to_string(i + 1) + "\"}]" : "";
        Write("prefabs/C" + std::to_string(i), R"({"prefab": {"name": "c")" + child + "}}");
    }
    // Drops whatever the refused trees above recorded, so the final check speaks for the chain
    // alone.
    ContentFault::Clear();
    try {
        Resources::Load<GameObject>("prefabs/C0");
        ADD_FAILURE() << "the chain was loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("refer to one another in a chain"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(ContentFault::First().has_value());
}

TEST_F(HostileContentTest, BuildListAndSceneSettingsRefuseUnknownKeys) {
    // The list of scenes is valid and complete here; the extra misspelled key alone must cause the
    // refusal.
    Write("settings/build", R"({"scenes": ["scenes/Good"], "scens": []})");
    // Setting the same root again makes the build list be read anew, which brings out the error.
    ExpectRefused([] { Resources::SetRoot(Resources::root()); }, "settings/build", "scens", "unknown key");

    // The valid list has to be back and the root set again before the scene loads below can be
    // tested on their own.
    Write("settings/build", R"({"scenes": ["scenes/Good"]})");
    Resources::SetRoot(folder.Path());
    Write("scenes/Settings", R"({"scene": {"fog": true}, "objects": []})");
    ExpectRefused([] { Engine::Get().LoadSceneNow("scenes/Settings"); }, "scenes/Settings", "scene.fog",
                  "unknown scene setting");
    Write("scenes/NotObject", R"({"scene": 3, "objects": []})");
    ExpectRefused([] { Engine::Get().LoadSceneNow("scenes/NotObject"); }, "scenes/NotObject", "scene", "expected an object");
}

TEST_F(HostileContentTest, FaultsCaughtOnTheWayAreStillRecordedForTheRun) {
    // The physics settings: read at the first query, before any frame; the world runs on defaults, the fault is recorded.
    Write("settings/physics", R"({"$type": "PhysicsSettings", "gravity": [0, 1e400, 0]})");
    {
        // Each block has its own capture, so a log check cannot be met by a line from another
        // block.
        LogCapture log;
        ContentFault::Clear();
        (void)Physics::gravity();
        // The query returned normally, so the recorded fault is what shows that the file was bad.
        // The index 1 is the position of 1e400 in the gravity array.
        ASSERT_TRUE(ContentFault::First().has_value());
        EXPECT_NE(ContentFault::First()->find("physics.json: field 'gravity[1]'"), std::string::npos) << *ContentFault::First();
    }

    // A scene loaded in the background: the failure is logged where it happens, and recorded.
    Write("scenes/Bad", R"({"scene": {}, "objects": [{"name": "A", "components": [{"$type": "NoSuchThing"}]}]})");
    {
        LogCapture log;
        ContentFault::Clear();
        auto op = Engine::Get().LoadSceneAsync("scenes/Bad");
        // The operation is handed out even though this load will fail; the failure comes while the
        // frames below run, without an exception reaching the test.
        ASSERT_NE(op, nullptr);
        world.Frames(3);
        ASSERT_TRUE(ContentFault::First().has_value());
        EXPECT_NE(ContentFault::First()->find("field 'objects[0].components[0].$type'"), std::string::npos)
            << *ContentFault::First();
        EXPECT_TRUE(log.ContainsSubstring("unknown component type 'NoSuchThing'"));
    }

    // The navigation settings.
    Write("settings/navigation", R"({"$type": "NavigationSettings", "tileSize": 64.5})");
    // Unlike the physics query, Current lets the ContentError out, so the throwing helper fits
    // here.
    ExpectRefused([] { (void)NavigationSettings::Current(); }, "settings/navigation", "tileSize", "expected an integer");

    // The remote configuration's authored defaults: the fetch fails, the fault is recorded.
    Write("settings/remote_config", R"({"ad_setup": {"Inter interval": 30,}})");
    {
        LogCapture log;
        ContentFault::Clear();
        auto& config = sdk::RemoteConfigStandIn::Instance();
        // Without a delay the fetch can finish within the five frames run below.
        config.SetFetchDelay(0.0);
        auto task = config.FetchAsync(TimeSpan::Zero());
        world.Frames(5);
        ASSERT_TRUE(ContentFault::First().has_value());
        EXPECT_NE(ContentFault::First()->find("remote_config.json"), std::string::npos) << *ContentFault::First();
        // The comma after 30 breaks the JSON inside the ad_setup object, so the parse error is
        // placed at that key.
        EXPECT_NE(ContentFault::First()->find("field 'ad_setup'"), std::string::npos) << *ContentFault::First();
    }
}

TEST(LenientJsonTest, NumbersTheFieldCannotHoldKeepTheDefaultWithALogLine) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text holds one value its field cannot take: too large, fractional, negative for an
    // unsigned byte, or an undeclared enumeration value.
    const Case cases[] = {
        {R"({"count": 1e30})", "count"},
        {R"({"count": 2.5})", "count"},
        {R"({"wide": 18446744073709551615})", "wide"},
        {R"({"small": -1})", "small"},
        {R"({"ratio": 1e300})", "ratio"},
        {R"({"kind": 2})", "kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        // A fresh record for each case, so all the defaults can be checked and not just the field
        // under test.
        NumberRecord r;
        // True although the value was rejected: the text parsed as an object, and the log line is
        // the sign of the skipped field.
        EXPECT_TRUE(FromJsonText(c.text, r));
        EXPECT_EQ(r.count, 7);
        EXPECT_EQ(r.wide, 2);
        EXPECT_EQ(r.small, 1);
        EXPECT_EQ(r.ratio, 0.5f);
        EXPECT_EQ(r.kind, fuzz::FuzzKind::None);
        EXPECT_TRUE(log.ContainsSubstring(std::string("field '") + c.field + "'"));
    }
    // Texts that cannot be parsed at all read as no value.
    NumberRecord r;
    // 1e400 exceeds a double, so parsing itself fails. The 1e300 above still fits a double and is
    // turned down only when it reaches the float field.
    EXPECT_FALSE(FromJsonText(R"({"ratio": 1e400})", r));
    EXPECT_FALSE(FromJsonText(Nested("{\"inner\":", "}", "{}", 10000), r));
    // The writer's forms of values that are not finite read back.
    EXPECT_TRUE(FromJsonText(R"({"ratio": "-Infinity", "count": 9.0})", r));
    // The runtime reader takes the text as a float infinity, while the asset loader refuses
    // "Infinity" in authored content.
    EXPECT_EQ(r.ratio, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.count, 9);
}

}  // namespace
