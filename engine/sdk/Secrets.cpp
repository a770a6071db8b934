/*
 * Looks up named settings, first in the environment and then in a JSON file in the data folder,
 * and returns a value only when it passes the check for its name. Get() reads the file on first
 * need and keeps its contents in one static state, along with what has been logged.
 * WebServiceEnabled() builds on Get(), so an unusable value counts as missing there. Reload()
 * discards that state, also on engine reset, and the next lookup that needs the file reads it
 * again.
 */
#include "engine/sdk/Secrets.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/crypto/RsaKey.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"

namespace engine::sdk {

namespace {

struct SecretsState {
    bool loaded = false;
    // std::less<> lets Get() search with a string_view without building a string.
    std::map<std::string, std::string, std::less<>> file;
    std::vector<std::string> reportedInvalid;  // each unusable value is logged once
    bool reportedOff = false;
};

SecretsState& S() {
    static SecretsState s;
    return s;
}

[[maybe_unused]] const EventToken resetToken = Engine::onReset().Add([] { Secrets::Reload(); });

void LoadFile() {
    SecretsState& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or broken file is not tried and logged again at each
    // lookup.
    s.loaded = true;
    const auto path = DataFolder::File(Secrets::kFileName);
    if (!FileSystem::Exists(path)) return;
    const auto read = FileSystem::ReadAll(path, 1 << 20);
    if (!read) {
        Debug::LogError("[Secrets] Cannot read " + path.string() + ": " + read.error);
        return;
    }
    const Json json = ParseJson(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("[Secrets] " + path.string() + " is not a JSON object; no secrets read from it");
        return;
    }
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) s.file[name] = value.get<std::string>();
        else Debug::LogWarning("[Secrets] " + name + " in " + path.string() + " is not a string; ignored");
    }
}

bool HasControlCharacters(std::string_view s) {
    // Taking unsigned char matters: as signed values, UTF-8 bytes from 0x80 up would be negative
    // and count as below 0x20. Tabs and line breaks do count.
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// Why a value cannot be used; empty when it can.
std::string Problem(std::string_view name, const std::string& value) {
    if (value.empty()) return "empty";
    // Keys are handled before the control character check, which would refuse the line breaks in a
    // PEM.
    if (name == Secrets::kClientPublicKey || name == Secrets::kServerPublicKey) {
        return RsaKey::FromPublicPem(value) ? "" : "not an RSA public key in PEM";
    }
    if (name == Secrets::kServiceUrl || name == Secrets::kAdInfoUrl || name == Secrets::kAnalyticsUrl) {
        const auto parts = Url::Parse(value);
        if (parts && parts->scheme == "https") return {};
        // Plain http is accepted for a loopback host alone, which allows a service on the same
        // machine.
        if (parts && parts->scheme == "http" && Url::IsLoopbackHost(parts->host)) return {};
        return "not an https address";
    }
    return HasControlCharacters(value) ? "holds control characters" : "";
}

}  // namespace

std::string Secrets::EnvironmentName(std::string_view name) {
    std::string out = kEnvironmentPrefix;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Each capital after the first character gets an underscore: "serviceUrl" becomes
        // SERVICE_URL after the prefix, but "adURL" becomes AD_U_R_L.
        if (std::isupper(c) && i > 0) out += '_';
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

std::optional<std::string> Secrets::Get(std::string_view name) {
    std::optional<std::string> value;
    // An empty variable counts as unset and the file is asked. A non-empty but unusable one still
    // wins, and the lookup then gives nothing.
    if (const char* env = std::getenv(EnvironmentName(name).c_str()); env && *env) {
        value = env;
    } else {
        LoadFile();
        if (auto it = S().file.find(name); it != S().file.end()) value = it->second;
    }
    if (!value) return std::nullopt;
    if (const std::string why = Problem(name, *value); !why.empty()) {
        auto& reported = S().reportedInvalid;
        if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
            reported.emplace_back(name);
            // Logs the name and the reason but not the value.
            Debug::LogError("[Secrets] " + std::string(name) + " is not used: " + why);
        }
        return std::nullopt;
    }
    return value;
}

bool Secrets::WebServiceEnabled() {
    std::vector<std::string> missing;
    for (const char* name : {kServiceToken, kServiceUrl, kAdInfoUrl, kClientPublicKey, kServerPublicKey}) {
        // Goes on after the first gap so that the message can name all the missing settings
        // together.
        if (!Get(name)) missing.emplace_back(name);
    }
    if (missing.empty()) return true;
    if (!S().reportedOff) {
        S().reportedOff = true;
        std::string list;
        for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
        Debug::Log("[Secrets] The publisher's web service is off: no " + list + " (set them in " +
                   std::string(kFileName) + " in the data folder or as " + kEnvironmentPrefix + "* variables)");
    }
    return false;
}

void Secrets::Reload() {
    // Assigned in place, so references from S() stay valid; clearing the log memory lets problems
    // be reported again.
    S() = SecretsState{};
}

}  // namespace engine::sdk
