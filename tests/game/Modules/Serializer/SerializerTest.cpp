/*
 * Checks that records survive being written and read as XML, JSON and the save's binary form, and
 * that bad input yields an error and a fresh object. A record lists its members once in Fields,
 * and that list serves both writing and reading. The first tests work on XML text in memory; the
 * fixture tests go through Serializer and files in a temporary data folder. Sample and kSampleXml
 * are a pair: a change to the one needs the matching change in the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "engine/core/TestWorld.h"
#include "engine/math/RandomStream.h"
#include "engine/math/Vector3.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "game/Modules/SaveModule/GlobalSave.h"
#include "game/Modules/Serializer/Serializer.h"
#include "game/Modules/Serializer/XmlNode.h"
#include "game/Modules/Serializer/XmlRecord.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::LogCapture;

namespace {

// Hard is 2 with no value 1, so position and number differ. The XML holds the name, "Hard", and a
// number in its place is refused.
ENGINE_ENUM(Difficulty, Easy = 0, Hard = 2)

struct Reward {
    int coins = 0;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("coins", coins);
        v("label", label);
    }
    // Compares every member, so a member left out of Fields fails the round trip once Sample gives
    // it a value other than its default.
    friend bool operator==(const Reward&, const Reward&) = default;
};

struct Progress {
    int level = 0;
    float speed = 0.0f;
    double score = 0.0;
    bool tutorialDone = false;
    Difficulty difficulty = Difficulty::Easy;
    std::string name;
    // Unlike note, this can be absent. An absent value gets no element at all, while an empty text
    // gets an empty one.
    std::optional<std::string> nickname;
    std::string note;
    std::vector<int> stars;
    std::vector<Reward> rewards;
    engine::Vector3 spawn;
    // The order of these calls is the order of the elements in the file.
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("speed", speed);
        v("score", score);
        v("tutorialDone", tutorialDone);
        v("difficulty", difficulty);
        v("name", name);
        v("nickname", nickname);
        v("note", note);
        v("stars", stars);
        v("rewards", rewards);
        v("spawn", spawn);
    }
    friend bool operator==(const Progress&, const Progress&) = default;
};

Progress Sample() {
    Progress p;
    p.level = 12;
    // Must be written as 0.1, the shortest text that reads back to the same float, and not as the
    // longer digits of its double value.
    p.speed = 0.1f;
    p.score = -2.5e-7;
    p.tutorialDone = true;
    p.difficulty = Difficulty::Hard;
    // Holds each character that needs escaping. The carriage return is written as a character
    // reference because XML readers turn a raw one into a line feed.
    p.name = "<Ann & \"Bo\">\r";
    p.stars = {3, 1};
    p.rewards = {{50, "chest"}, {0, ""}};
    p.spawn = engine::Vector3(1.5f, 0.0f, -2.0f);
    return p;
}

// The exact expected text, including indentation and attribute order. There is no nickname element
// because Sample leaves it unset, and the empty note and label are written as self-closed
// elements.
constexpr const char* kSampleXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Progress xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <level>12</level>
  <speed>0.1</speed>
  <score>-2.5E-07</score>
  <tutorialDone>true</tutorialDone>
  <difficulty>Hard</difficulty>
  <name>&lt;Ann &amp; &quot;Bo&quot;&gt;&#xD;</name>
  <note />
  <stars>
    <int>3</int>
    <int>1</int>
  </stars>
  <rewards>
    <Reward>
      <coins>50</coins>
      <label>chest</label>
    </Reward>
    <Reward>
      <coins>0</coins>
      <label />
    </Reward>
  </rewards>
  <spawn>
    <x>1.5</x>
    <y>0</y>
    <z>-2</z>
  </spawn>
</Progress>)";

TEST(XmlRecordTest, WritesElementsInFieldOrderAndReadsThemBack) {
    Progress p = Sample();
    std::string error;
    const auto text = XmlRecord::Write(p, error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, kSampleXml);
    Progress back;
    ASSERT_TRUE(XmlRecord::Read(*text, back, error)) << error;
    EXPECT_EQ(back, p);
}

TEST(XmlRecordTest, ReadingIgnoresTheUnknownKeepsDefaultsAndRefusesWhatDoesNotParse) {
    struct Case {
        const char* document;
        const char* error;  // empty: the read succeeds
    };
    // The first two documents must be read: unknown elements, comments, a byte order mark,
    // attributes and CDATA do no harm. The rest each break one rule. For example, "1,5" fails
    // because a comma is no part of a whole number, 99999999999 exceeds a 32-bit int, and "True"
    // fails because only the lower-case spelling is accepted.
    const std::vector<Case> cases = {
        {"<Progress><level>4</level><unknown><x>1</x></unknown><!-- note --></Progress>", ""},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><Progress a='1'><name><![CDATA[<raw>]]></name></Progress>", ""},
        {"<Reward><coins>1</coins></Reward>", "<Reward> was not expected"},
        {"<Progress><level>1,5</level></Progress>", "'Progress.level' holds '1,5'"},
        {"<Progress><level>99999999999</level></Progress>", "not a whole number in range"},
        {"<Progress><tutorialDone>True</tutorialDone></Progress>", "not a bool"},
        {"<Progress><difficulty>2</difficulty></Progress>", "not a value name"},
        {"<Progress><speed>Infinity</speed></Progress>", "not a number"},
        {"<!DOCTYPE x [<!ENTITY a \"aaaa\">]><Progress>&a;</Progress>", "document type declarations are not accepted"},
        {"<Progress><name>&bogus;</name></Progress>", "unknown entity 'bogus'"},
        {"<Progress><level>1</Progress>", "'Progress' closes 'level'"},
        {"<Progress><level>1</level>", "is not closed"},
        {"<Progress/><Progress/>", "text after the root element"},
        {"", "expected the root element"},
    };
    for (const Case& c : cases) {
        Progress p;
        std::string error;
        const bool ok = XmlRecord::Read(c.document, p, error);
        if (*c.error == '\0') {
            EXPECT_TRUE(ok) << c.document << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.document;
            // Looks for a fragment of the message, so its wording around the fragment may change.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.document << ": " << error;
        }
    }
    Progress p;
    std::string error;
    ASSERT_TRUE(XmlRecord::Read("<Progress><level>4</level><name><![CDATA[<raw>]]></name></Progress>", p, error));
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.name, "<raw>");
    // The document has no speed or nickname, so both keep the value they had before the read.
    EXPECT_EQ(p.speed, 0.0f);
    EXPECT_FALSE(p.nickname);
}

TEST(XmlRecordTest, MutatedAndDeepDocumentsAreRefusedWithoutHarm) {
    std::string deep;
    // 10000 opening tags and no closing one. The depth limit must stop the parser before the
    // missing end tags are noticed, as the expected message shows; without a limit such input
    // could exhaust the stack.
    for (int i = 0; i < 10000; ++i) deep += "<a>";
    std::string error;
    EXPECT_FALSE(XmlNode::Parse(deep, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos);

    engine::RandomStream random(77);
    const std::string original = kSampleXml;
    for (int i = 0; i < 3000; ++i) {
        std::string text = original;
        // Lies between 0 and the last index, so it is valid for replacing a character, and cutting
        // there always shortens the text.
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
        if (i % 2 == 0) {
            text[at] = static_cast<char>(random.Range(0, 256));
        } else {
            text.resize(at);
        }
        Progress p;
        error.clear();
        // A changed character inside a text value can still leave a valid document, so only a
        // refusal is checked, for its message.
        if (!XmlRecord::Read(text, p, error)) {
            EXPECT_FALSE(error.empty());
        }
    }
}

class SerializerFilesTest : public ::testing::Test {
protected:
    // Serializer takes plain file names and resolves them against the data folder, so the path
    // must be set before each test.
    void SetUp() override { engine::DataFolder::SetPath(folder.Path()); }
    void TearDown() override { engine::DataFolder::SetPath({}); }
    test_support::TestFolder folder;
    engine::TestWorld world;
};

TEST_F(SerializerFilesTest, EachFormRoundTripsThroughTheDataFolder) {
    // (JSON writes a missing optional text as "", so this one has a value.)
    Progress p = Sample();
    p.nickname = "Bo";
    for (SerializeType type : {SerializeType::Json, SerializeType::Xml}) {
        for (std::string key : {"", "secret"}) {
            // The keyed form is tried with JSON only.
            if (type == SerializeType::Xml && !key.empty()) continue;
            ASSERT_TRUE(Serializer::SerializeToPDP(p, "progress.dat", type, key));
            EXPECT_EQ(Serializer::DeserializeFromPDP<Progress>("progress.dat", type, key), p);
        }
    }
    // The encrypted text is not the clear text.
    Serializer::SerializeToPDP(p, "progress.dat", SerializeType::Json, "secret");
    const auto stored = engine::FileSystem::ReadAll(folder.Path() / "progress.dat").bytes;
    // "chest" is a label in the sample and would be found in unencrypted JSON.
    EXPECT_EQ(std::string(stored.begin(), stored.end()).find("chest"), std::string::npos);

    GlobalSave save;
    save.Init(0.0f);
    save.levelId = 7;
    // No form is named here, so both directions rely on the same default.
    ASSERT_TRUE(Serializer::SerializeToPDP(save, "copy.save"));
    EXPECT_EQ(Serializer::DeserializeFromPDP<GlobalSave>("copy.save").levelId, 7);
    EXPECT_EQ(Serializer::CreateDeepCopy(save).levelId, 7);
}

TEST_F(SerializerFilesTest, MissingBrokenAndMisdirectedFilesGiveAFreshObject) {
    LogCapture log;
    // The last argument asks for a log line when the file is missing. The same call without it
    // below gives the same fresh object silently, which is why the log still has one line.
    EXPECT_EQ(Serializer::DeserializeFromPDP<Progress>("none.xml", SerializeType::Xml, {}, true), Progress());
    EXPECT_TRUE(log.Contains("File at path : \"" + (folder.Path() / "none.xml").string() + "\" does not exist."));
    EXPECT_EQ(Serializer::DeserializeFromPDP<Progress>("none.xml", SerializeType::Xml), Progress());
    EXPECT_EQ(log.Lines().size(), 1u);

    ASSERT_TRUE(engine::FileSystem::WriteAtomic(folder.Path() / "bad.xml",
                                                std::string_view("<Progress><level>7</level><speed>fast</speed></Progress>"))
                    .ok);
    // The level 7 comes before the bad speed and may already have been read, yet the result equals
    // a new Progress: a failed read hands back nothing half filled.
    EXPECT_EQ(Serializer::DeserializeFromPDP<Progress>("bad.xml", SerializeType::Xml), Progress());
    EXPECT_TRUE(log.ContainsSubstring("'Progress.speed' holds 'fast'"));

    // 9 is no listed form. The call logs that and then turns to the binary form, which Progress
    // does not have, so it fails with a second message.
    EXPECT_FALSE(Serializer::SerializeToPDP(Sample(), "progress.dat", static_cast<SerializeType>(9)));
    EXPECT_TRUE(log.Contains("Serialization type is not found."));
    EXPECT_TRUE(log.Contains("Type has no binary form"));
    EXPECT_FALSE(Serializer::SerializeToPDP(Sample(), "../progress.dat", SerializeType::Json));
    // The refused name would have led one folder up, so that place is checked for a stray file.
    EXPECT_FALSE(engine::FileSystem::Exists(folder.Path().parent_path() / "progress.dat"));
}

}  // namespace
