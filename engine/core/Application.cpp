/*
 * Keeps the process-wide application facts in one function-local state and serves them through
 * static accessors, while the data path, address opening and quitting are forwarded to DataFolder,
 * UrlOpener and the Engine. The string getters return references into that state, so a later
 * setter changes what an earlier caller's reference reads.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

struct AppState {
    int targetFrameRate = -1;
    std::string identifier = "com.vornay.arena";
    std::string version = "1.0";
    std::string productName = "Vornay Arena";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

// Built on first use, so static initialisers elsewhere can already call the accessors.
AppState& S() {
    static AppState s;
    return s;
}

}  // namespace

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { S().targetFrameRate = rate; }
const std::string& Application::identifier() { return S().identifier; }
void Application::SetIdentifier(std::string identifier) { S().identifier = std::move(identifier); }
const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
const std::string& Application::productName() { return S().productName; }
void Application::SetProductName(std::string name) { S().productName = std::move(name); }
RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
// Android alone counts as mobile; the other three enumerators give false.
bool Application::isMobilePlatform() { return S().platform == RuntimePlatform::Android; }
std::string Application::persistentDataPath() { return DataFolder::Path().string(); }
bool Application::OpenURL(std::string_view url) { return sdk::UrlOpener::Open(url); }
void Application::Quit() { Engine::Get().RequestQuit(); }
bool Application::isQuitting() { return Engine::Get().quitRequested(); }
// Identifier, version, product name and platform keep what was set.
void Application::Reset() { S().targetFrameRate = -1; }

}  // namespace engine
