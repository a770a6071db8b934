// The engine's MS-NRBF writer and reader against the base library's own BinaryFormatter, run by
// Mono: the same graph must give the same bytes both ways. Skipped when Mono is not installed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/storage/FileSystem.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "SaveGraph.h"
#include "support/MonoPeer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace storage_test;

using test_support::MonoPeer;

std::string Quote(const fs::path& path) { return MonoPeer::Quote(path); }

// A failed read is reported and returns what bytes there are, so the comparison that follows fails
// as well.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    FileReadResult read = FileSystem::ReadAll(path);
    EXPECT_TRUE(read.ok) << read.error;
    return read.bytes;
}

// The two programs exchange files: one side writes a graph, the other reads it and writes it
// again, and the bytes are compared. Equal bytes also cover details such as record order and
// object ids, which a comparison of values would miss.
class NrbfPeer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string log;
        // Skipping in SetUp keeps the test body from running, so the tests themselves need not ask
        // whether Mono is there.
        if (!MonoPeer::MonoInstalled()) GTEST_SKIP() << "mcs/mono not installed";
        ASSERT_TRUE(MonoPeer::Ready(&log)) << "peer program did not build:\n" << log;
    }

    // Returns the peer's exit code, where 0 means success, and hands over what it printed so that
    // a failure can show it.
    static int Peer(const std::string& arguments, std::string* output = nullptr) { return MonoPeer::Run(arguments, output); }

    // The folder belongs to MonoPeer, not to a single test, so each test uses file names of its
    // own.
    static fs::path File(const std::string& name) { return MonoPeer::Folder() / name; }

    static void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(FileSystem::WriteAtomic(path, bytes).ok);
    }

    // Reads with the engine's reader and writes back with the engine's writer.
    static std::vector<std::uint8_t> ReadAndRewrite(const std::vector<std::uint8_t>& bytes, const NrbfReadOptions& options) {
        NrbfReadResult read = NrbfReader::Read(bytes, options);
        EXPECT_TRUE(read.ok()) << read.error;
        NrbfWriteResult written = NrbfWriter::Write(read.root);
        EXPECT_TRUE(written.ok()) << written.error;
        return written.bytes;
    }

};

// Each list is allowed under its full generic name, which includes the element type and its
// library. A list of Peer.Cell and a list of PeerLib.Tool are therefore separate entries, besides
// the element classes themselves.
NrbfReadOptions MixedOptions() {
    const std::string lib = "PeerLib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    NrbfReadOptions options;
    options.allowedClasses = {
        "Peer.Mixed", "Peer.Node", "Peer.Cell", "PeerLib.Tool", "PeerLib.Point",
        NrbfList::ClassName(NrbfType::Primitive(NrbfPrimitive::Int32)),
        NrbfList::ClassName(NrbfType::String()),
        NrbfList::ClassName(NrbfType::Class("Peer.Cell", kLibrary)),
        NrbfList::ClassName(NrbfType::Class("PeerLib.Tool", lib)),
    };
    return options;
}

TEST_F(NrbfPeer, FormatterReadsOurSaveAndWritesTheSameBytes) {
    NrbfGraph graph;
    NrbfWriteResult ours = NrbfWriter::Write(BuildSave(graph, TypicalSave()));
    ASSERT_TRUE(ours.ok()) << ours.error;
    WriteFile(File("ours.save"), ours.bytes);

    std::string printed;
    // The peer prints the values it read and writes them to a second file. The printed text shows
    // which field is wrong when the bytes differ.
    ASSERT_EQ(Peer("roundtrip-save " + Quote(File("ours.save")) + " " + Quote(File("mono.save")), &printed), 0) << printed;
    // The name in container 3 is UTF-8 in hex escapes. The literal is split before "code" because
    // "c" is a hex digit and would be read as part of \xAF.
    EXPECT_EQ(printed,
              "buildId=<null>\n"
              "levelId=4\n"
              "saveObjects=5\n"
              "container 0 hash=1594891052 json={\"levelIndex\":3} Restored=True shared=True\n"
              "container 1 hash=371857150 json={\"amount\":1250} Restored=False shared=True\n"
              "container 2 hash=-5 json=<null> Restored=True shared=True\n"
              "container 3 hash=77 json={\"name\":\"\xCE\x94 \xC3\xBCn\xC3\xAF" "code \xE2\x9C\x93\"} Restored=False shared=True\n"
              "container 4 hash=78 json= Restored=True shared=True\n"
              "list=5\n"
              "gameTime=321.75\n"
              "lastExitTime=638505760890000000 Local\n"
              "lastFlushTime=12.5\n"
              "Time=12.5\n");
    EXPECT_EQ(Bytes(File("mono.save")), ours.bytes);
}

TEST_F(NrbfPeer, EmptySaveMatchesTheFormatter) {
    // The formatter must reproduce this state too, without adding a backing store to the list.
    SaveData empty;  // a first start: no containers, list without a backing store yet
    NrbfGraph graph;
    NrbfWriteResult ours = NrbfWriter::Write(BuildSave(graph, empty));
    ASSERT_TRUE(ours.ok()) << ours.error;
    WriteFile(File("empty.save"), ours.bytes);
    std::string printed;
    ASSERT_EQ(Peer("roundtrip-save " + Quote(File("empty.save")) + " " + Quote(File("empty-mono.save")), &printed), 0)
        << printed;
    EXPECT_EQ(Bytes(File("empty-mono.save")), ours.bytes);
}

TEST_F(NrbfPeer, SaveWrittenByTheFormatterReadsBackAndRewritesIdentically) {
    std::string log;
    ASSERT_EQ(Peer("write-save " + Quote(File("fresh.save")), &log), 0) << log;
    const std::vector<std::uint8_t> theirs = Bytes(File("fresh.save"));

    NrbfReadResult read = NrbfReader::Read(theirs, SaveReadOptions());
    ASSERT_TRUE(read.ok()) << read.error;
    const NrbfObject* save = read.root.AsObject();
    // The checks below dereference the pointer, so the test has to stop here if the root is not an
    // object.
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->className, "Vornay.GlobalSave");
    EXPECT_EQ(save->library, kLibrary);
    EXPECT_TRUE(save->Get("buildId").IsNull());
    EXPECT_EQ(save->Get("levelId").AsInt32(), 4);
    // 321.75 has an exact binary form, so plain equality holds.
    EXPECT_EQ(save->Get("gameTime").AsSingle(), 321.75f);
    EXPECT_EQ(save->Get("lastExitTime").AsDateTimeKind(), NrbfDateTimeKind::Local);
    EXPECT_EQ(save->Get("lastExitTime").AsDateTimeTicks(), 638505760890000000);

    const NrbfArray* array = save->Get("saveObjects").AsArray();
    ASSERT_NE(array, nullptr);
    // The elements are indexed below, so a wrong count must stop the test first.
    ASSERT_EQ(array->elements.size(), 5u);
    std::vector<NrbfValue> items;
    std::string error;
    ASSERT_TRUE(NrbfList::Items(*save->Get("saveObjectsList").AsObject(), items, error)) << error;
    ASSERT_EQ(items.size(), 5u);
    // Pointers are compared, not contents: the list and the array must refer to the same objects,
    // as two equal copies would lose the sharing.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].AsObject(), array->elements[i].AsObject()) << "list and array share container " << i;
    // A .NET list raises its version with each Add, so five added containers give 5, and the
    // writer has to keep that number.
    EXPECT_EQ(NrbfList::Version(*save->Get("saveObjectsList").AsObject()), 5);
    const NrbfObject* third = array->elements[3].AsObject();
    // The hashes go up by 7919 per container, so index 3 has 1594891052 + 23757 = 1594914809,
    // still within 32 bits.
    EXPECT_EQ(third->Get("hash").AsInt32(), 1594891052 + 3 * 7919);
    EXPECT_EQ(*third->Get("json").AsString(), "{\"name\":\"\xCE\x94 \xC3\xBCn\xC3\xAF" "code \xE2\x9C\x93\"}");
    EXPECT_EQ(third->Get("Restored").AsBoolean(), false);

    // The values were right; this also requires the writer to give back the formatter's file
    // unchanged.
    EXPECT_EQ(ReadAndRewrite(theirs, SaveReadOptions()), theirs);
}

TEST_F(NrbfPeer, MixedGraphRoundTripsByteForByteBothWays) {
    std::string log;
    ASSERT_EQ(Peer("write-mixed " + Quote(File("mixed.bin")), &log), 0) << log;
    const std::vector<std::uint8_t> theirs = Bytes(File("mixed.bin"));
    // First half: the formatter's bytes go through the engine's reader and writer.
    const std::vector<std::uint8_t> ours = ReadAndRewrite(theirs, MixedOptions());
    EXPECT_EQ(ours, theirs);

    WriteFile(File("mixed-ours.bin"), ours);
    // Second half: the formatter reads the engine's file and writes it once more. The three files
    // must be equal, so each side accepts what the other wrote.
    ASSERT_EQ(Peer("roundtrip " + Quote(File("mixed-ours.bin")) + " " + Quote(File("mixed-mono.bin")), &log), 0) << log;
    EXPECT_EQ(Bytes(File("mixed-mono.bin")), ours);
}

}  // namespace
