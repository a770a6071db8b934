#pragma once
// The one thread that writes save files. It keeps only the newest pending buffer, so writes never
// overlap and a burst of saves writes the last state once; results come back on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vornay {

class BaseSaveWrapper;

class SaveFileWriter {
public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    // `done` runs on the main thread after the write (or after a newer buffer replaced this one
    // and was written: it then reports that write's result).
    static void Enqueue(BaseSaveWrapper& wrapper, std::string fileName, std::vector<std::uint8_t> bytes, Done done);
    // Blocks until nothing is pending or being written (quitting, tests).
    static void WaitIdle();
};

}  // namespace Vornay
