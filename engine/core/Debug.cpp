/*
 * Sends each log line through Write, which echoes it to stderr if the settings allow and then
 * hands it to the listeners, all under one recursive mutex. LogCapture is such a listener: while
 * one exists it stores lines and holds back the echo.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::recursive_mutex mutex;  // the save writer thread may log; listeners may log
    Event<const std::string&, LogType> received;
    bool echo = true;
    int captures = 0;  // lines a test captures are its business, not the console's
    LogType echoLevel = LogType::Log;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    auto& s = State();
    // The copy gives the listeners a std::string and fprintf a terminated text, which a
    // string_view does not promise.
    std::string line(message);
    std::lock_guard lock(s.mutex);
    // These settings govern stderr alone; listeners get the line regardless. With echoLevel at
    // Warning (1), a Log line (0) stays off the console.
    if (s.echo && s.captures == 0 && static_cast<int>(type) >= static_cast<int>(s.echoLevel)) {
        std::fprintf(stderr, "%s%s\n", Prefix(type), line.c_str());
    }
    // The lock is still held here, so a slow listener delays logging on other threads.
    s.received.Invoke(line, type);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

EventToken Debug::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.received.Add(std::move(listener));
}

void Debug::RemoveListener(EventToken token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.received.Remove(token);
}

void Debug::SetEchoLevel(LogType minimum) {
    std::lock_guard lock(State().mutex);
    State().echoLevel = minimum;
}

void Debug::SetEcho(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().echo = enabled;
}

namespace detail {
// Rethrows the exception only to learn its type, so `error` must hold one.
void ReportCallbackException(const char* where, std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ") + where + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Unknown exception in ") + where);
    }
}
}  // namespace detail

LogCapture::LogCapture() {
    {
        std::lock_guard lock(State().mutex);
        // A count rather than a flag, so that with nested captures the echo returns only when the
        // last one ends.
        ++State().captures;
    }
    // The listener keeps `this`, so a capture must stay where it was built; copying is deleted for
    // that reason.
    token_ = Debug::AddListener(
        [this](const std::string& text, LogType type) { lines_.push_back({type, text}); });
}

LogCapture::~LogCapture() {
    // Removal takes the log mutex and so waits for a Write on another thread to finish; after it
    // no line can reach lines_ while it is being destroyed.
    Debug::RemoveListener(token_);
    std::lock_guard lock(State().mutex);
    --State().captures;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsSubstring(std::string_view fragment) const {
    for (const auto& l : lines_) {
        if (l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// Compares whole lines, and a line logged twice counts twice; ContainsSubstring is the looser
// test.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_) n += (l.text == text);
    return n;
}

int LogCapture::CountOf(LogType type) const {
    int n = 0;
    for (const auto& l : lines_) n += (l.type == type);
    return n;
}

}  // namespace engine
