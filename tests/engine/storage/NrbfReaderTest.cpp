/*
 * Checks that NrbfReader turns a BinaryFormatter stream into an object graph and refuses, with an
 * error text, a stream it cannot accept. Two fixture files supply real input; the other streams
 * come from editing a fixture, from running NrbfWriter first, or are put together byte by byte.
 * Each read takes NrbfReadOptions, whose class list and limits decide what gets through, so a
 * class added to a fixture must also be added to the options used for it. Several tests compare
 * pointers rather than texts, because which objects are shared is part of the graph.
 */
#include <gtest/gtest.h>

#include <random>

#include "NrbfTestFiles.h"
#include "SaveGraph.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

using namespace engine;
using namespace storage_test;

// The full library text matters: it is compared with the library of the object read, and it is
// also part of the List`1 class name built from it below.
const std::string kPeerLib = "PeerLib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Names the classes the mixed fixture needs. A generic list's class name contains its element type
// and that type's library, so each kind of list needs an entry of its own, and NrbfList::ClassName
// builds it to avoid a mismatch in spelling.
NrbfReadOptions MixedOptions() {
    NrbfReadOptions options;
    options.allowedClasses = {"Peer.Mixed", "Peer.Node", "Peer.Cell", "PeerLib.Tool", "PeerLib.Point",
                              NrbfList::ClassName(NrbfType::Primitive(NrbfPrimitive::Int32)),
                              NrbfList::ClassName(NrbfType::String()),
                              NrbfList::ClassName(NrbfType::Class("Peer.Cell", kLibrary)),
                              NrbfList::ClassName(NrbfType::Class("PeerLib.Tool", kPeerLib))};
    return options;
}

TEST(NrbfReader, ReadsTheFormattersSave) {
    NrbfReadResult read = NrbfReader::Read(FormatterFile("formatter-save.bin"), SaveReadOptions());
    ASSERT_TRUE(read.ok()) << read.error;
    const NrbfObject& save = *read.root.AsObject();
    EXPECT_EQ(save.className, "Vornay.GlobalSave");
    EXPECT_EQ(save.Get("levelId").AsInt32(), 4);
    EXPECT_EQ(save.Get("lastFlushTime").AsSingle(), 12.5f);
    const NrbfArray& containers = *save.Get("saveObjects").AsArray();
    ASSERT_EQ(containers.elements.size(), 5u);
    // An empty text must come back as a string that exists; a null here would fail at the
    // dereference.
    EXPECT_EQ(*containers.elements[2].AsObject()->Get("json").AsString(), "");
    EXPECT_EQ(containers.elements[4].AsObject()->Get("Restored").AsBoolean(), true);

    const NrbfObject& list = *save.Get("saveObjectsList").AsObject();
    // The backing array is longer than the list: five items outgrow a capacity of 4, which doubles
    // to 8. Items() below must therefore stop at the list's count and leave out the three spare
    // elements.
    EXPECT_EQ(list.Get("_items").AsArray()->elements.size(), 8u);  // spare capacity kept
    std::vector<NrbfValue> items;
    std::string error;
    ASSERT_TRUE(NrbfList::Items(list, items, error)) << error;
    EXPECT_EQ(items.size(), 5u);
}

TEST(NrbfReader, ReadsEveryShapeOfTheMixedGraph) {
    NrbfReadResult read = NrbfReader::Read(FormatterFile("formatter-mixed.bin"), MixedOptions());
    ASSERT_TRUE(read.ok()) << read.error;
    const NrbfObject& mixed = *read.root.AsObject();

    EXPECT_EQ(mixed.Get("title").AsString(), mixed.Get("sameTitle").AsString());  // one shared instance
    // AsString returns a pointer, so this compares instances. The text is equal, as the next line
    // shows, but the file holds it as a separate string, and merging the two would change the
    // bytes when the graph is written again.
    EXPECT_NE(mixed.Get("title").AsString(), mixed.Get("equalTitle").AsString());
    EXPECT_EQ(*mixed.Get("equalTitle").AsString(), "mixed");

    // A cycle through a forward reference.
    const NrbfObject* first = mixed.Get("first").AsObject();
    const NrbfObject* second = mixed.Get("second").AsObject();
    ASSERT_TRUE(first && second);
    // At least one of these links names an object whose record comes later in the file, so the
    // reader has to fill it in after that record is read. Comparing addresses shows that both
    // links lead to the same two objects, not to copies.
    EXPECT_EQ(first->Get("next").AsObject(), second);
    EXPECT_EQ(second->Get("next").AsObject(), first);
    EXPECT_EQ(second->Get("payload").AsInt32(), 7);

    const NrbfObject* cell = mixed.Get("cell").AsObject();
    ASSERT_NE(cell, nullptr);
    // The flag records how the object was stored, not just its class: a Cell held in place in a
    // member typed as Cell is marked, while the boxed Cell below is an object of its own and is
    // not.
    EXPECT_TRUE(cell->isValueType);
    EXPECT_EQ(cell->Get("at").AsObject()->Get("y").AsInt32(), -1);
    EXPECT_FALSE(mixed.Get("boxedCell").AsObject()->isValueType);
    EXPECT_EQ(mixed.Get("boxedDate").AsDateTimeKind(), NrbfDateTimeKind::Utc);
    EXPECT_EQ(mixed.Get("foreign").AsObject()->library, kPeerLib);
    EXPECT_EQ(mixed.Get("foreign").AsObject(), mixed.Get("tool").AsObject());

    const NrbfArray& sparse = *mixed.Get("sparse").AsArray();
    // Nulls in a row can be stored as one record with a count. Each must still take up its own
    // element, or "last" would move away from index 299.
    ASSERT_EQ(sparse.elements.size(), 300u);
    EXPECT_EQ(sparse.elements[1].AsObject(), first);
    EXPECT_TRUE(sparse.elements[2].IsNull());
    EXPECT_EQ(*sparse.elements[299].AsObject()->Get("name").AsString(), "last");

    const NrbfArray& grid = *mixed.Get("grid").AsArray();
    // An array of several dimensions is kept as one flat list plus its lengths. For 2 by 3, the
    // last element [1,2] lies at 1 * 3 + 2 = 5.
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid.elements[5].AsInt32(), 6);
    const NrbfArray& jagged = *mixed.Get("jagged").AsArray();
    EXPECT_EQ(jagged.elements[0].AsArray()->elements[1].AsInt32(), 2);
    EXPECT_TRUE(jagged.elements[1].IsNull());

    // This character takes two bytes in UTF-8 but one UTF-16 unit, so a reader that took one byte
    // per char would lose its place in the values after it.
    EXPECT_EQ(mixed.Get("letter").AsChar(), u'\u00E9');
    EXPECT_EQ(*mixed.Get("money").AsDecimal(), "12.345");
    // Larger than the highest signed 64-bit value, about 9.22e18, so any step through a signed
    // type would show.
    EXPECT_EQ(mixed.Get("u64").AsUInt64(), 18000000000000000000ull);
    EXPECT_EQ(mixed.Get("f").AsSingle(), 0.1f);
    // Ticks are 100 ns: 90 minutes * 60 seconds * 10,000,000 gives 54,000,000,000. That is beyond
    // 32 bits, hence the LL on the first factor.
    EXPECT_EQ(mixed.Get("span").AsTimeSpanTicks(), 90LL * 60 * 10000000);
    EXPECT_EQ(*mixed.Get("prices").AsArray()->elements[1].AsDecimal(), "-0.25");
}

// Equal bytes need both halves to agree: the reader has to keep shared instances, member order,
// null elements and spare list capacity, and the writer has to give out ids and choose records as
// the formatter did. A detail lost in reading shows up here even if no other test looks at it.
TEST(NrbfReader, RereadingOurOwnOutputGivesTheSameBytes) {
    for (const char* name : {"formatter-save.bin", "formatter-mixed.bin"}) {
        const std::vector<std::uint8_t> bytes = FormatterFile(name);
        // The name is made a std::string because == on two const char* would compare addresses.
        NrbfReadResult read = NrbfReader::Read(bytes, std::string(name) == "formatter-save.bin" ? SaveReadOptions() : MixedOptions());
        ASSERT_TRUE(read.ok()) << read.error;
        NrbfWriteResult written = NrbfWriter::Write(read.root);
        ASSERT_TRUE(written.ok()) << written.error;
        EXPECT_EQ(written.bytes, bytes) << name;
    }
}

// Edits of a valid file that the formatter would never produce.
TEST(NrbfReader, RefusesWhatTheFormatterDoesNotWrite) {
    const std::vector<std::uint8_t> valid = FormatterFile("formatter-save.bin");
    // Each call edits a fresh copy of the valid bytes, so the changes of one case do not add up
    // with those of another.
    auto edited = [&](auto change) {
        std::vector<std::uint8_t> bytes = valid;
        change(bytes);
        return bytes;
    };
    // The library record is a type byte, a four-byte id and a length of one byte before the name.
    // One length byte is enough only while the name is shorter than 128 bytes.
    const std::size_t rootRecord = 17 + 5 + 1 + kLibrary.size();  // header, BinaryLibrary with its name
    // 0x05 is the record of a class with its member types. Checking it first makes sure that the
    // edits at this offset change a record type and not some byte in the middle of a value.
    ASSERT_EQ(valid[rootRecord], 0x05);

    // These options go with unedited bytes, so the refusal comes from the option alone. A limit of
    // 10, for example, is already too low for the 17 characters of "Vornay.GlobalSave".
    NrbfReadOptions tight = SaveReadOptions();
    tight.maxStringBytes = 10;
    NrbfReadOptions noList = SaveReadOptions();
    // Relies on SaveReadOptions putting the list class last; a name added after it would make this
    // remove the wrong entry.
    noList.allowedClasses.pop_back();
    NrbfReadOptions fewValues = SaveReadOptions();
    fewValues.maxValues = 20;
    NrbfReadOptions small = SaveReadOptions();
    small.maxInputBytes = 100;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        NrbfReadOptions options;
        const char* message;
    };
    // Numbers are little-endian, so one byte is enough for an edit: b[1] is the low byte of the
    // root id, which becomes 99, and b[9] the low byte of the major version. The message is a part
    // of the expected error, so the case also fails if the stream is refused for another reason;
    // 0x13 is reported in decimal, as 19.
    const Case cases[] = {
        {"empty", {}, SaveReadOptions(), "ends early"},
        {"truncated", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1), SaveReadOptions(), "ends early"},
        {"trailing byte", edited([](auto& b) { b.push_back(0); }), SaveReadOptions(), "follow the end record"},
        {"no header", edited([](auto& b) { b[0] = 0x0C; }), SaveReadOptions(), "stream header"},
        {"other version", edited([](auto& b) { b[9] = 2; }), SaveReadOptions(), "version"},
        {"unknown record", edited([&](auto& b) { b[rootRecord] = 0x13; }), SaveReadOptions(), "unknown record type 19"},
        {"remoting record", edited([&](auto& b) { b[rootRecord] = 0x15; }), SaveReadOptions(), "remoting"},
        {"members without types", edited([&](auto& b) { b[rootRecord] = 0x03; }), SaveReadOptions(), "without member types"},
        {"class not expected", valid, MixedOptions(), "class 'Vornay.GlobalSave' is not expected"},
        {"list class not expected", valid, noList, "System.Collections.Generic.List`1"},
        {"string too long", valid, tight, "longer than the limit"},
        {"too many values", valid, fewValues, "more values than the limit"},
        {"input too large", valid, small, "more than the limit"},
        {"missing root", edited([](auto& b) { b[1] = 99; }), SaveReadOptions(), "root object 99 is missing"},
    };
    for (const Case& c : cases) {
        NrbfReadResult read = NrbfReader::Read(c.bytes, c.options);
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.what << ": " << read.error;
        // A failed read must not hand out the part of the graph built so far.
        EXPECT_TRUE(read.root.IsNull()) << c.what;
    }
}

// Streams of top-level strings with chosen ids: ids counting up, far-off and negative ones, and
// the same id twice, whether the first or the second copy comes while it counts as far off.
TEST(NrbfReader, FindsAndChecksObjectIdsOfAnySize) {
    // Builds the smallest useful stream: the 17-byte header with its type byte, root id, header id
    // -1 and version 1.0, then one string record per id, then the end record 0x0B.
    auto stream = [](std::int32_t root, const std::vector<std::int32_t>& ids) {
        std::vector<std::uint8_t> b;
        auto i32 = [&b](std::int32_t v) {
            // Writes the low byte first. The cast to unsigned comes before the shift, so negative
            // ids give their two's complement bytes: -7 becomes F9 FF FF FF.
            for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k)));
        };
        b.push_back(0x00);
        i32(root);
        i32(-1);
        i32(1);
        i32(0);
        for (std::int32_t id : ids) {
            b.push_back(0x06);
            i32(id);
            const std::string text = "s" + std::to_string(id);
            // One byte holds lengths up to 127, as the format keeps seven bits per length byte.
            // The longest text here, "s2000000000", has 11.
            b.push_back(static_cast<std::uint8_t>(text.size()));
            b.insert(b.end(), text.begin(), text.end());
        }
        b.push_back(0x0B);
        return b;
    };
    std::vector<std::int32_t> counting;
    for (std::int32_t id = 1; id <= 300; ++id) counting.push_back(id);
    // Puts ids before and after the run from 1 to 300, because the order of arrival is what these
    // cases vary. 1100 comes first, when no other id has been read, and is looked up or repeated
    // once 300 more are in.
    auto with = [&counting](std::vector<std::int32_t> before, std::vector<std::int32_t> after) {
        before.insert(before.end(), counting.begin(), counting.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    struct Case {
        const char* what;
        std::int32_t root;
        std::vector<std::int32_t> ids;
        const char* error;  // null when the read succeeds
    };
    const Case cases[] = {
        {"counting up", 300, counting, nullptr},
        {"far off", 2000000000, with({2000000000}, {}), nullptr},
        {"negative", -7, with({}, {-7}), nullptr},
        {"far, then near once more ids were read", 1100, with({1100}, {}), nullptr},
        {"twice, both near", 5, with({}, {5}), "object id 5 appears twice"},
        {"twice, both far", 2000000000, {2000000000, 2000000000}, "object id 2000000000 appears twice"},
        {"twice, first while far", 1100, with({1100}, {1100}), "object id 1100 appears twice"},
        {"twice, negative", -7, {-7, -7}, "object id -7 appears twice"},
        {"root missing", 301, counting, "root object 301 is missing"},
    };
    for (const Case& c : cases) {
        NrbfReadResult read = NrbfReader::Read(stream(c.root, c.ids), NrbfReadOptions());
        if (!c.error) {
            ASSERT_TRUE(read.ok()) << c.what << ": " << read.error;
            ASSERT_NE(read.root.AsString(), nullptr) << c.what;
            // The text contains the id, so this shows that the lookup found the right record and
            // not merely some string.
            EXPECT_EQ(*read.root.AsString(), "s" + std::to_string(c.root)) << c.what;
        } else {
            EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
        }
    }
}

TEST(NrbfReader, RefusesReferencesToMissingObjectsAndWrongKinds) {
    // A GlobalSave whose saveObjects member points at id 99, then at the string record 3.
    NrbfGraph graph;
    SaveData data;
    data.buildId = "build";
    std::vector<std::uint8_t> bytes = NrbfWriter::Write(BuildSave(graph, data)).bytes;
    // A reference record: type 0x09, then the id 4 as a little-endian int32. The first match in
    // the stream is taken to be the saveObjects member.
    const std::vector<std::uint8_t> reference = {0x09, 0x04, 0x00, 0x00, 0x00};
    auto at = std::search(bytes.begin(), bytes.end(), reference.begin(), reference.end());
    ASSERT_NE(at, bytes.end());
    // Replaces the low byte of the id in place. The length of the stream stays the same, so the
    // iterator can be used again for the second edit.
    at[1] = 99;
    EXPECT_NE(NrbfReader::Read(bytes, SaveReadOptions()).error.find("object 99, which the data does not hold"),
              std::string::npos);
    // Object 3 does exist, so the lookup succeeds and the refusal has to come from comparing the
    // object found with the member's declared type.
    at[1] = 3;  // the buildId string
    EXPECT_NE(NrbfReader::Read(bytes, SaveReadOptions()).error.find("does not fit the member's type"), std::string::npos);
}

TEST(NrbfReader, LimitsNestingOfValueTypes) {
    // Ten value types, each held in place by the one before.
    NrbfGraph graph;
    NrbfObject* next = nullptr;
    // Builds from the inside out: the first level made is the innermost and holds null, and each
    // later one wraps the level before it. After the loop, next is the outermost.
    for (int i = 0; i < 10; ++i) {
        NrbfObject& level = graph.NewObject("Game.Level", kLibrary);
        level.isValueType = true;
        level.Add("inner", NrbfType::Class("Game.Level", kLibrary), NrbfValue::Object(next));
        next = &level;
    }
    NrbfObject& root = graph.NewObject("Game.Root", kLibrary);
    root.Add("top", NrbfType::Class("Game.Level", kLibrary), NrbfValue::Object(next));
    NrbfWriteResult written = NrbfWriter::Write(NrbfValue::Object(&root));
    ASSERT_TRUE(written.ok()) << written.error;

    NrbfReadOptions options;
    options.allowedClasses = {"Game.Root", "Game.Level"};
    NrbfReadResult read = NrbfReader::Read(written.bytes, options);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.root.AsObject()->Get("top").AsObject()->isValueType);
    // The same bytes passed under the default limit, so only the lower depth, 5 against ten
    // levels, can cause the error.
    options.maxDepth = 5;
    EXPECT_NE(NrbfReader::Read(written.bytes, options).error.find("nested deeper than the limit"), std::string::npos);
}

// Damaged files must come back as a result or an error, never a crash or a hang.
TEST(NrbfReader, SurvivesDamagedFiles) {
    const std::vector<std::uint8_t> seeds[] = {FormatterFile("formatter-save.bin"), FormatterFile("formatter-mixed.bin")};
    NrbfReadOptions options = MixedOptions();
    for (const std::string& name : SaveReadOptions().allowedClasses) options.allowedClasses.push_back(name);
    // A damaged length can claim far more elements than the file has bytes. These caps bound the
    // work and memory of one read, which matters over 30000 rounds.
    options.maxArrayLength = 1 << 16;
    options.maxValues = 1 << 18;
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced. The
    // results of uniform_int_distribution differ between standard libraries, so this holds for one
    // toolchain at a time.
    std::mt19937 random(20240506);
    int accepted = 0;
    for (int i = 0; i < 30000; ++i) {
        std::vector<std::uint8_t> bytes = seeds[i % 2];
        std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
        switch (random() % 5) {
            case 0:  // bit flips
                for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) bytes[position(random)] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:  // truncation
                bytes.resize(position(random));
                break;
            case 2:  // random bytes over a stretch
                for (std::size_t at = position(random), n = random() % 16; n > 0 && at < bytes.size(); --n, ++at)
                    bytes[at] = static_cast<std::uint8_t>(random());
                break;
            case 3:  // an int32 set to an extreme
                if (bytes.size() > 8) {
                    // The modulo keeps all four bytes inside the file: the highest start is size -
                    // 5, whose last byte is at size - 2. The start can be any offset, not just
                    // that of a real number field.
                    const std::size_t at = position(random) % (bytes.size() - 4);
                    // The highest and lowest int32, -1, 0, and 1048576, which looks like a
                    // plausible length but is above the array cap of 65536.
                    const std::uint32_t values[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0, 0x00100000};
                    const std::uint32_t v = values[random() % 5];
                    for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
                }
                break;
            default:  // entirely random data after a valid header
                bytes.resize(17 + random() % 200);
                for (std::size_t at = 17; at < bytes.size(); ++at) bytes[at] = static_cast<std::uint8_t>(random());
                break;
        }
        NrbfReadResult read = NrbfReader::Read(bytes, options);
        if (read.ok()) {
            ++accepted;
            EXPECT_FALSE(read.root.IsNull());
        } else {
            EXPECT_FALSE(read.error.empty());
        }
    }
    // Damage can leave a file readable, for instance a flipped bit inside a text, so accepted
    // files are no failure. The check only demands that at least one file was refused.
    EXPECT_LT(accepted, 30000);
}

}  // namespace

// Objects read from one class record share its texts instead of holding copies.
TEST(NrbfReader, ObjectsOfOneClassShareTheirNames) {
    NrbfReadResult read = NrbfReader::Read(FormatterFile("formatter-save.bin"), SaveReadOptions());
    ASSERT_TRUE(read.ok()) << read.error;
    const NrbfArray& containers = *read.root.AsObject()->Get("saveObjects").AsArray();
    ASSERT_GE(containers.elements.size(), 2u);
    const NrbfObject& first = *containers.elements[0].AsObject();
    const NrbfObject& second = *containers.elements[1].AsObject();
    EXPECT_EQ(first.className, "Vornay.SavedDataContainer");
    // Two const char* are compared by address here. Separate copies of a std::string have buffers
    // of their own, so equal addresses prove one shared text, where equal contents would prove
    // nothing.
    EXPECT_EQ(first.className.str().data(), second.className.str().data());
    EXPECT_EQ(first.library.str().data(), second.library.str().data());
    ASSERT_EQ(first.members.size(), second.members.size());
    for (std::size_t i = 0; i < first.members.size(); ++i)
        EXPECT_EQ(first.members[i].name.str().data(), second.members[i].name.str().data()) << i;
}
