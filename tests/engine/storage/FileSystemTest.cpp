/*
 * Checks the file layer the saves rest on, using real files in a temporary folder. WriteAtomic
 * must replace a file as a whole, optionally keep the previous one as a backup, and leave no
 * temporaries, even with two writers at once. Failures come back as results with an error text and
 * leave existing files alone. Temporaries left by processes that are gone are swept when
 * DataFolder first uses a folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/TestFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

namespace {

using test_support::TestFolder;

namespace fs = std::filesystem;
using namespace engine;

// A failed read is reported, but the test goes on with whatever bytes the result holds.
std::string Text(const fs::path& path) {
    FileReadResult read = FileSystem::ReadAll(path);
    EXPECT_TRUE(read.ok) << read.error;
    return std::string(read.bytes.begin(), read.bytes.end());
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that no process has: a child that has exited and been reaped.
pid_t GonePid() {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // inherited from the test program. The wait that follows is needed because an exited child
    // keeps its process id until it is reaped.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FileSystem, TemporariesOfInterruptedWritesGoAtTheFolderFirstUse) {
    TestFolder folder;
    const std::string gone = std::to_string(GonePid());
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    // A temporary has a leading dot, ".tmp-", a process id and a counter. The first three names
    // fit and their process is gone. Of the rest, two belong to live processes, one lacks the dot,
    // one lacks the counter, one has "x" for an id, and the last is an ordinary file.
    for (const std::string& name : {".save.tmp-" + gone + "-0", ".prefs.json.tmp-" + gone + "-12",
                                    ".save.bak.tmp-" + gone + "-3",
                                    // Kept: writes of running processes, and names that are not ours.
                                    ".save.tmp-" + self + "-1", ".save.tmp-" + parent + "-2", "save.tmp-" + gone + "-4",
                                    ".save.tmp-" + gone, std::string(".save.tmp-x-1"), std::string("save")}) {
        ASSERT_TRUE(FileSystem::WriteAtomic(folder / name, std::string_view("partial")).ok);
    }
    // Setting the path is not enough: the sweep happens when Path() is asked for in the next line.
    DataFolder::SetPath(folder.Path());
    (void)DataFolder::Path();
    // The folder choice is process-wide and would otherwise point later tests at this temporary
    // folder.
    DataFolder::SetPath({});
    std::vector<std::string> kept = {".save.tmp-" + self + "-1", ".save.tmp-" + parent + "-2", "save.tmp-" + gone + "-4",
                                     ".save.tmp-" + gone, ".save.tmp-x-1", "save"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(folder.Path()), kept);
    EXPECT_EQ(Text(folder / "save"), "partial");
}

TEST(FileSystem, WriteAtomicReplacesTheFileAndLeavesNoTemporaries) {
    TestFolder folder;
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "save", std::string_view("first")).ok);
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "save", std::string_view("second, longer")).ok);
    EXPECT_EQ(Text(folder / "save"), "second, longer");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save"});
}

TEST(FileSystem, WriteAtomicCanKeepThePreviousFileAsBackup) {
    TestFolder folder;
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "save", std::string_view("one"), true).ok);
    EXPECT_FALSE(FileSystem::Exists(folder / "save.bak"));  // nothing to keep yet
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "save", std::string_view("two"), true).ok);
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "save", std::string_view("three"), true).ok);
    EXPECT_EQ(Text(folder / "save"), "three");
    // Only the file just before the last write is kept: after "one", "two" and "three" the backup
    // holds "two".
    EXPECT_EQ(Text(folder / "save.bak"), "two");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"save", "save.bak"}));
}

TEST(FileSystem, FailuresAreResultsAndTouchNothing) {
    TestFolder folder;
    // The parent folder is not created on the way; the write fails and its error names the path.
    FileResult noFolder = FileSystem::WriteAtomic(folder / "missing" / "save", std::string_view("x"));
    EXPECT_FALSE(noFolder.ok);
    EXPECT_NE(noFolder.error.find("missing"), std::string::npos) << noFolder.error;

    FileReadResult missing = FileSystem::ReadAll(folder / "none");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());

    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "big", std::string(100, 'x')).ok);
    // The file has 100 bytes and the limit is 99. It is refused outright instead of being cut to
    // fit.
    FileReadResult tooBig = FileSystem::ReadAll(folder / "big", 99);
    EXPECT_FALSE(tooBig.ok);
    EXPECT_TRUE(tooBig.bytes.empty());
    EXPECT_FALSE(FileSystem::ReadAll(folder.Path()).ok) << "a folder is not a file";

    // A folder in the way of the target: the write fails and the folder stays.
    fs::create_directories(folder / "blocked" / "inner");
    EXPECT_FALSE(FileSystem::WriteAtomic(folder / "blocked", std::string_view("x")).ok);
    EXPECT_TRUE(fs::is_directory(folder / "blocked" / "inner"));
    // The failed write to "blocked" has also removed its temporary.
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"big", "blocked"}));

    EXPECT_TRUE(FileSystem::Remove(folder / "none").ok) << "removing what is gone succeeds";
    EXPECT_TRUE(FileSystem::Remove(folder / "big").ok);
    EXPECT_FALSE(FileSystem::Exists(folder / "big"));
}

TEST(FileSystem, MoveAsideNeverOverwritesAnEarlierCopy) {
    TestFolder folder;
    fs::path first, second;
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "prefs.json", std::string_view("broken 1")).ok);
    // The second argument receives the name that was chosen, which depends on the copies already
    // there.
    ASSERT_TRUE(FileSystem::MoveAside(folder / "prefs.json", &first).ok);
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "prefs.json", std::string_view("broken 2")).ok);
    ASSERT_TRUE(FileSystem::MoveAside(folder / "prefs.json", &second).ok);
    EXPECT_EQ(first.filename(), "prefs.json.corrupt");
    EXPECT_EQ(second.filename(), "prefs.json.corrupt.1");
    EXPECT_EQ(Text(first), "broken 1");
    EXPECT_EQ(Text(second), "broken 2");
    EXPECT_FALSE(FileSystem::Exists(folder / "prefs.json"));
    // A missing source is an error here, whereas Remove treats it as success.
    EXPECT_FALSE(FileSystem::MoveAside(folder / "prefs.json").ok);
}

TEST(FileSystem, ConcurrentWritersNeverLeaveAMixedFile) {
    TestFolder folder;
    // The two contents differ in letter and in length, so a mixed or cut file would equal neither.
    const std::string a(200000, 'a'), b(300000, 'b');
    std::thread one([&] {
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(FileSystem::WriteAtomic(folder / "save", a).ok);
    });
    std::thread two([&] {
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(FileSystem::WriteAtomic(folder / "save", b).ok);
    });
    // These reads run while both writers are busy; each must see one complete version, old or new.
    for (int i = 0; i < 50; ++i) {
        FileReadResult read = FileSystem::ReadAll(folder / "save");
        if (!read.ok) continue;  // not written yet
        const std::string text(read.bytes.begin(), read.bytes.end());
        EXPECT_TRUE(text == a || text == b) << "read a file of " << text.size() << " bytes";
    }
    // The threads use locals of this test, and destroying a thread that was not joined ends the
    // program. The folder is listed only once both are done, as temporaries may exist until then.
    one.join();
    two.join();
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save"});
}

}  // namespace
