#pragma once
// The publisher's payload format between the game and its web service, as the Android plug-in
// produces and reads it: UTF-8 text cut into blocks that fit one RSA operation, each block
// processed on its own, the results joined and written as Base64.
//   to the service:   OAEP-SHA256 encryption with the service's public key (the service decrypts
//                     with its private key);
//   from the service: the service "signs raw" with its private key (PKCS#1 v1.5 private
//                     encryption) and the game recovers the text with the public key, which shows
//                     that only the service could have written it.
// The empty text stays empty both ways.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::sdk {

class PayloadCipher {
public:
    struct Result {
        bool ok = false;
        std::string text;   // Base64 (encrypt, sign) or plain text (decrypt, recover)
        std::string error;  // empty when ok

        explicit operator bool() const { return ok; }
    };

    // The game's side.
    static Result EncryptForService(std::string_view text, std::string_view publicKeyPem);
    static Result RecoverFromService(std::string_view base64, std::string_view publicKeyPem);

    // The service's side (the loopback test service, tools).
    static Result DecryptAtService(std::string_view base64, std::string_view privateKeyPem);
    static Result SignAtService(std::string_view text, std::string_view privateKeyPem);

    // Public keys are parsed once and kept (a few, most recently used first).
    [[nodiscard]] static std::size_t PublicKeyParseCount();
    static void ClearKeyCache();
};

}  // namespace engine::sdk
