/*
 * Does the non-template work behind the serializer: file name checks, text encryption, and reading
 * and writing in the data folder. Encrypt and Decrypt mirror each other step by step and derive
 * the same key material from the password, so a change to one must be matched in the other. The
 * read and write helpers log failures and report them through their return value.
 */
#include "game/Modules/Serializer/Serializer.h"

#include <array>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/text/Utf16.h"

namespace Vornay {

namespace {

// The built-in salt of the text encryption; files written with it depend on it.
constexpr std::array<std::uint8_t, 13> kSalt = {0x49, 0x76, 0x61, 0x6e, 0x20, 0x4d, 0x65,
                                                0x64, 0x76, 0x65, 0x64, 0x65, 0x76};

// The default ok = false lets a failed derivation return an empty value.
struct KeyAndIv {
    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> iv;
    bool ok = false;
};

// The 48 derived bytes are split into a 32-byte AES-256 key and a 16-byte IV. The same password
// gives the same pair, so the IV need not be stored with the text. Changing the salt, the rounds
// or the split makes existing encrypted files unreadable.
KeyAndIv Derive(std::string_view password) {
    // The key's bytes as the base library's PBKDF2 takes a string: UTF-8.
    auto derived = engine::Pbkdf2::HmacSha1(password, kSalt, engine::Pbkdf2::kDefaultIterations, 48);
    if (!derived.ok) return {};
    KeyAndIv k;
    k.key.assign(derived.bytes.begin(), derived.bytes.begin() + 32);
    k.iv.assign(derived.bytes.begin() + 32, derived.bytes.end());
    k.ok = true;
    return k;
}

std::vector<std::uint8_t> Utf16Le(std::string_view text) {
    std::vector<std::uint8_t> out;
    for (char16_t u : engine::ToUtf16(text)) {
        // Low byte first: U+20AC becomes AC 20. Characters beyond U+FFFF arrive as two units and
        // take four bytes.
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

}  // namespace

std::string Serializer::persistentDataPath() { return engine::DataFolder::Path().string() + "/"; }

bool Serializer::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    // Matches two dots anywhere, so "a..b" is refused as well, while ".hidden" and "save.dat"
    // pass.
    if (name.find("..") != std::string_view::npos) return false;
    // C-style file calls end a name at a NUL, so the opened file could differ from the name
    // checked here.
    return name.find('\0') == std::string_view::npos;
}

std::string Serializer::Encrypt(std::string_view clearText, std::string_view key) {
    const KeyAndIv k = Derive(key);
    if (!k.ok) return {};
    auto cipher = engine::AesCbc::Encrypt(k.key, k.iv, Utf16Le(clearText));
    if (!cipher.ok) return {};
    return engine::Base64::Encode(cipher.bytes);
}

std::string Serializer::Decrypt(std::string_view cipherText, std::string_view key) {
    std::string text(cipherText);
    for (char& c : text) {
        // Base64 uses "+" but no blank, and form decoding turns "+" into a blank: "ab cd" goes
        // back to "ab+cd".
        if (c == ' ') c = '+';
    }
    auto bytes = engine::Base64::Decode(text);
    const KeyAndIv k = Derive(key);
    if (!bytes.ok || !k.ok) {
        engine::Debug::LogError("The text could not be decrypted");
        return {};
    }
    auto clear = engine::AesCbc::Decrypt(k.key, k.iv, bytes.bytes);
    // A UTF-16 unit takes two bytes, so an odd count cannot be text from Encrypt. Callers get the
    // same empty string for an error and for an encrypted empty text; only the log tells them
    // apart.
    if (!clear.ok || clear.bytes.size() % 2 != 0) {
        engine::Debug::LogError("The text could not be decrypted");
        return {};
    }
    std::u16string units;
    for (std::size_t i = 0; i + 1 < clear.bytes.size(); i += 2) {
        // Reverses Utf16Le: AC and 20 join to 0x20AC.
        units.push_back(static_cast<char16_t>(clear.bytes[i] | (clear.bytes[i + 1] << 8)));
    }
    return engine::ToUtf8(units);
}

// An enum can hold a number outside its named values, for example after a cast from stored data.
// Such a value is logged and treated as Binary, so the switches in the templates reach their
// default case only for Binary.
SerializeType Serializer::Checked(SerializeType type) {
    if (type != SerializeType::Binary && type != SerializeType::Xml && type != SerializeType::Json) {
        engine::Debug::LogError("Serialization type is not found.");
        return SerializeType::Binary;
    }
    return type;
}

// Does not check the name itself; callers pass it through IsPlainFileName first.
bool Serializer::WriteText(std::string_view fileName, std::string_view text) {
    auto r = engine::FileSystem::WriteAtomic(engine::DataFolder::File(fileName), text);
    if (!r) engine::Debug::LogError(r.error);
    return r.ok;
}

bool Serializer::WriteBytes(std::string_view fileName, const std::vector<std::uint8_t>& bytes) {
    auto r = engine::FileSystem::WriteAtomic(engine::DataFolder::File(fileName), bytes);
    if (!r) engine::Debug::LogError(r.error);
    return r.ok;
}

// A missing file is normal on a first run, so it is logged only on request, while a file that
// exists but cannot be read is always logged. Both give nullopt.
std::optional<std::vector<std::uint8_t>> Serializer::ReadBytes(std::string_view fileName, bool logIfFileNotExists) {
    const auto path = engine::DataFolder::File(fileName);
    if (!engine::FileSystem::Exists(path)) {
        if (logIfFileNotExists) {
            engine::Debug::LogWarning("File at path : \"" + path.string() + "\" does not exist.");
        }
        return std::nullopt;
    }
    auto r = engine::FileSystem::ReadAll(path);
    if (!r) {
        engine::Debug::LogError(r.error);
        return std::nullopt;
    }
    return std::move(r.bytes);
}

std::optional<std::string> Serializer::ReadText(std::string_view fileName, bool logIfFileNotExists) {
    auto bytes = ReadBytes(fileName, logIfFileNotExists);
    if (!bytes) return std::nullopt;
    // The bytes are taken over unchanged, with no decoding or line-end conversion.
    return std::string(bytes->begin(), bytes->end());
}

bool Serializer::FileExistsAtPDP(std::string_view fileName) {
    return IsPlainFileName(fileName) && engine::FileSystem::Exists(engine::DataFolder::File(fileName));
}

void Serializer::PrintHelp() {
    engine::Debug::Log(
        "Serializer: SerializeToPDP(object, fileName, type, secureKey) writes a file of the persistent data folder, "
        "DeserializeFromPDP<T>(fileName, type, secureKey, logIfFileNotExists) reads it back (a new object when the "
        "file is missing or unreadable). Types: Binary (the object's own binary form), Xml (elements named after the "
        "fields), Json (the fields as JSON text, encrypted with Encrypt when a key is given). File names are plain "
        "names inside the folder.");
}

void Serializer::DeleteFileAtPDP(std::string_view fileName) {
    // A refused name is ignored without a log entry.
    if (IsPlainFileName(fileName)) engine::FileSystem::Remove(engine::DataFolder::File(fileName));
}

}  // namespace Vornay
