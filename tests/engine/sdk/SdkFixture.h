#pragma once
// A fresh world and an empty data folder for each SDK stand-in test.

#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "support/TestFolder.h"

namespace sdk_test {

class SdkFixture : public ::testing::Test {
protected:
    SdkFixture() { engine::DataFolder::SetPath(folder.Path()); }
    ~SdkFixture() override { engine::DataFolder::SetPath({}); }

    test_support::TestFolder folder;
    engine::TestWorld world;
};

}  // namespace sdk_test
