/*
 * Checks how the data folder is chosen: an explicit path first, then XDG_DATA_HOME if it is
 * absolute, then .local/share under HOME, the last two with the game's name appended. Asking for
 * the path also creates the folder. The choice and the environment are process-wide, so the
 * fixture saves and restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestFolder.h"
#include "engine/storage/DataFolder.h"

namespace {

using test_support::TestFolder;

namespace fs = std::filesystem;
using namespace engine;

// Restores the environment and the folder choice after each test.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Save("XDG_DATA_HOME", xdg_);
        Save("HOME", home_);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", xdg_);
        Restore("HOME", home_);
        DataFolder::SetPath({});
        DataFolder::SetGameName("vornay");
    }

private:
    // A variable that is not set leaves the slot empty, and Restore then removes it rather than
    // setting it to an empty text.
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot)
            ::setenv(name, slot->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::optional<std::string> xdg_, home_;
};

TEST_F(DataFolderTest, DefaultsToTheXdgDataHomeAndCreatesIt) {
    TestFolder folder;
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    // An empty path drops any explicit choice, so the environment decides again.
    DataFolder::SetPath({});
    DataFolder::SetGameName("test-game");
    EXPECT_EQ(DataFolder::Path(), folder / "test-game");
    EXPECT_TRUE(fs::is_directory(folder / "test-game"));
    EXPECT_EQ(DataFolder::File("save"), folder / "test-game" / "save");
}

TEST_F(DataFolderTest, FallsBackToTheHomeFolder) {
    TestFolder folder;
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", folder.Path().c_str(), 1);
    DataFolder::SetGameName("test-game");
    EXPECT_EQ(DataFolder::Path(), folder.Path() / ".local" / "share" / "test-game");
    EXPECT_TRUE(fs::is_directory(DataFolder::Path()));

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules ignore relative paths
    // Nothing was set on DataFolder since the variable changed, so the answer must come from the
    // current environment.
    EXPECT_EQ(DataFolder::Path(), folder.Path() / ".local" / "share" / "test-game");
}

TEST_F(DataFolderTest, AnExplicitPathWins) {
    TestFolder folder;
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    // Neither level exists yet, so both have to be created.
    DataFolder::SetPath(folder / "pinned" / "deeper");
    EXPECT_EQ(DataFolder::Path(), folder / "pinned" / "deeper");
    EXPECT_TRUE(fs::is_directory(folder / "pinned" / "deeper"));
    DataFolder::SetPath({});
    // With the explicit path gone, the XDG folder counts again, under the game name that TearDown
    // puts back.
    EXPECT_EQ(DataFolder::Path(), folder / "vornay");
}

}  // namespace
