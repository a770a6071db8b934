// Key derivation checked against the base library's own Rfc2898DeriveBytes (run by Mono): a key
// and then an IV taken from one instance are one continuous PBKDF2 output. Skipped without Mono.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "CryptoTestHelpers.h"
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"

namespace {

using namespace engine;

// The peer takes password, salt and text as arguments and prints the ciphertext in Base64. No
// iteration count is passed, so the class default applies and Pbkdf2::kDefaultIterations has to
// equal it. Encoding.Unicode is UTF-16LE, which is why the C++ side builds the same bytes by hand.
const char* kSource = R"(
using System;
using System.IO;
using System.Security.Cryptography;
using System.Text;
public static class P {
    public static void Main(string[] args) {
        byte[] salt = Encoding.ASCII.GetBytes(args[1]);
        var derive = new Rfc2898DeriveBytes(args[0], salt);
        byte[] key = derive.GetBytes(32);
        byte[] iv = derive.GetBytes(16);
        using (var aes = Aes.Create()) {
            aes.Mode = CipherMode.CBC;
            aes.Padding = PaddingMode.PKCS7;
            using (var encryptor = aes.CreateEncryptor(key, iv)) {
                byte[] clear = Encoding.Unicode.GetBytes(args[2]);
                Console.WriteLine(Convert.ToBase64String(encryptor.TransformFinalBlock(clear, 0, clear.Length)));
            }
        }
    }
}
)";

// Returns what the command writes to standard output, read in chunks until fread gives 0, or an
// empty string if the pipe can't be opened. The exit status is not passed on, so a peer that fails
// shows up as text that doesn't match.
std::string Capture(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string text;
    char buffer[1024];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

TEST(DotNetPeer, KeyAndIvFromOneDerivationEncryptLikeTheBaseLibrary) {
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mcs/mono not installed";
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("crypto-peer-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before mcs reads it.
    std::ofstream(folder / "Peer.cs") << kSource;
    ASSERT_EQ(std::system(("mcs -out:'" + (folder / "Peer.exe").string() + "' '" + (folder / "Peer.cs").string() +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);

    // These values go to the shell inside single quotes, which protects the spaces and double
    // quotes; none of them may contain a single quote.
    const std::string password = "player key";
    const std::string salt = "thirteen-salt";  // 13 bytes, like the system's fixed salt
    const std::string text = "{\"coins\":12,\"name\":\"Zoë\"}";
    const std::string theirs =
        Capture("mono '" + (folder / "Peer.exe").string() + "' '" + password + "' '" + salt + "' '" + text + "'");
    fs::remove_all(folder);

    // 48 bytes are the 32 of the key followed by the 16 of the IV, matching the peer's two
    // GetBytes calls.
    CryptoResult derived = Pbkdf2::HmacSha1(password, crypto_test::FromText(salt), Pbkdf2::kDefaultIterations, 48);
    ASSERT_TRUE(derived.ok);
    // The text as UTF-16LE (all of it is in the BMP here).
    std::vector<std::uint8_t> utf16;
    for (char16_t unit : std::u16string(u"{\"coins\":12,\"name\":\"Zoë\"}")) {
        // Low byte first: 'ë' (U+00EB) becomes EB 00.
        utf16.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        utf16.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    CryptoResult encrypted = AesCbc::Encrypt(std::span(derived.bytes).first(32), std::span(derived.bytes).subspan(32), utf16);
    ASSERT_TRUE(encrypted.ok);
    // Console.WriteLine ends the peer's output with a newline, so one is added here.
    EXPECT_EQ(Base64::Encode(encrypted.bytes) + "\n", theirs);
}

}  // namespace
