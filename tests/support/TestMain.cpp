#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert log lines through LogCapture; echo only errors to keep the output readable.
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    return RUN_ALL_TESTS();
}
