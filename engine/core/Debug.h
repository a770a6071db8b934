#pragma once
// The engine log: every line the system writes goes through here, so tests can capture it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Listeners hear every line, on the thread that logged it (the save writer logs too).
    using Listener = std::function<void(const std::string&, LogType)>;
    static EventToken AddListener(Listener listener);
    static void RemoveListener(EventToken token);

    // Lines at or above this level are echoed to stderr (tests keep it quiet).
    static void SetEchoLevel(LogType minimum);
    static void SetEcho(bool enabled);
};

// Collects log lines while alive; tests assert the system's exact texts with it.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool ContainsSubstring(std::string_view fragment) const;
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] int CountOf(LogType type) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    EventToken token_ = 0;
};

}  // namespace engine
