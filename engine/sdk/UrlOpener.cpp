#include "engine/sdk/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/net/Url.h"

extern char** environ;

namespace engine::sdk {

namespace {

struct OpenerState {
    std::vector<std::string> opened;
    bool handoff = false;
};

OpenerState& S() {
    static OpenerState s;
    return s;
}

[[maybe_unused]] const EventToken resetToken = Engine::onReset().Add([] { UrlOpener::Reset(); });

// Why an address is refused; empty when it is accepted.
std::string Refusal(std::string_view url) {
    const auto parts = Url::Parse(url);
    if (!parts) return "not an absolute address";
    if (parts->scheme == "https" || parts->scheme == "market" || parts->scheme == "itms-apps") return {};
    if (parts->scheme == "http") return Url::IsLoopbackHost(parts->host) ? "" : "plain http leaves this machine";
    return "scheme " + parts->scheme + ": is not opened";
}

// Shown in the log without the control characters an address could carry.
std::string Printable(std::string_view url) {
    std::string out;
    for (const char c : url.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return out;
}

// The desktop's opener, started with an argument vector (no shell sees the address).
void HandToDesktop(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        Debug::LogWarning("[UrlOpener] xdg-open could not be started");
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
    if (const std::string why = Refusal(url); !why.empty()) {
        Debug::LogWarning("[UrlOpener] Refused to open \"" + Printable(url) + "\": " + why);
        return false;
    }
    S().opened.emplace_back(url);
    // A desktop has no store app; store addresses are only recorded.
    const std::string scheme = Url::Parse(url)->scheme;
    if (S().handoff && (scheme == "https" || scheme == "http")) HandToDesktop(std::string(url));
    return true;
}

const std::vector<std::string>& UrlOpener::opened() { return S().opened; }

void UrlOpener::SetDesktopHandoff(bool enabled) { S().handoff = enabled; }

bool UrlOpener::desktopHandoff() { return S().handoff; }

void UrlOpener::Reset() { S().opened.clear(); }

}  // namespace engine::sdk
