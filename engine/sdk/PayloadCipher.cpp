/*
 * Converts text to Base64 through a series of separate RSA operations, and back. The four public
 * operations share one path: empty input returns at once without looking at the key, the key is
 * parsed, Blocks applies one RSA operation per block, and the first failure ends the work with its
 * error. What EncryptForService writes, DecryptAtService reads; what SignAtService writes,
 * RecoverFromService reads. Public keys come from a small cache shared by all callers behind a
 * mutex, while private keys are parsed anew on each call.
 */
#include "engine/sdk/PayloadCipher.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKey.h"

namespace engine::sdk {

namespace {

using Result = PayloadCipher::Result;

Result Fail(std::string why) { return Result{false, {}, std::move(why)}; }

// The span borrows the text's memory, so the text must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Cuts `input` into blocks of at most `blockSize` bytes and applies `op` to each.
template <class Op>
Result Blocks(std::span<const std::uint8_t> input, std::size_t blockSize, Op op, std::vector<std::uint8_t>& out) {
    // With a step of zero, `at` would not advance and the loop would not end.
    if (blockSize == 0) return Fail("the key is too small for this payload format");
    for (std::size_t at = 0; at < input.size(); at += blockSize) {
        // The last block may be shorter: 500 bytes with a block size of 190 give blocks of 190,
        // 190 and 120.
        const auto block = input.subspan(at, std::min(blockSize, input.size() - at));
        const CryptoResult r = op(block);
        // `out` still holds the earlier blocks' results here; the callers return the failure and
        // drop it, so no partial text gets out.
        if (!r) return Fail(r.error);
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    }
    return Result{true, {}, {}};
}

// Splits Base64 ciphertext into whole modulus-sized blocks.
Result DecodeBlocks(std::string_view base64, const RsaKey& key, std::vector<std::uint8_t>& bytes) {
    CryptoResult decoded = Base64::Decode(base64);
    if (!decoded) return Fail("the payload is not Base64: " + decoded.error);
    // Each RSA result is exactly as long as the modulus. With a 256-byte modulus, 512 bytes pass
    // as two blocks and 500 are refused.
    if (decoded.bytes.size() % key.ModulusBytes() != 0) return Fail("the payload is not a whole number of blocks");
    bytes = std::move(decoded.bytes);
    return Result{true, {}, {}};
}

// Parsing an 8192-bit PEM costs more than the encryption itself, and the game uses the same two
// public keys for every payload: the last few parsed keys are kept, the newest first.
struct KeyCache {
    static constexpr std::size_t kCapacity = 4;
    std::mutex lock;
    std::list<std::pair<std::string, RsaKeyResult>> entries;
    std::size_t parses = 0;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

RsaKeyResult PublicKey(std::string_view pem) {
    KeyCache& cache = Cache();
    // Held during parsing too, so threads that ask for the same new key at once parse it once and
    // the later ones find it in the list.
    std::lock_guard guard(cache.lock);
    for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it) {
        // The whole PEM text is the cache key: the same RSA key with other line breaks is a
        // separate entry.
        if (it->first == pem) {
            // splice relinks the node at the front without copying the key, which keeps the list
            // in order of last use.
            cache.entries.splice(cache.entries.begin(), cache.entries, it);
            return cache.entries.front().second;
        }
    }
    RsaKeyResult key = RsaKey::FromPublicPem(pem);
    // Refused keys are counted as well, since the parse took place.
    ++cache.parses;
    // Only good keys are kept: a bad one costs little to refuse again.
    if (key) {
        cache.entries.emplace_front(std::string(pem), key);
        // The back is the entry unused for longest; adding a fifth key drops it.
        if (cache.entries.size() > KeyCache::kCapacity) cache.entries.pop_back();
    }
    return key;
}

}  // namespace

std::size_t PayloadCipher::PublicKeyParseCount() {
    std::lock_guard guard(Cache().lock);
    return Cache().parses;
}

void PayloadCipher::ClearKeyCache() {
    std::lock_guard guard(Cache().lock);
    Cache().entries.clear();
    Cache().parses = 0;
}

Result PayloadCipher::EncryptForService(std::string_view text, std::string_view publicKeyPem) {
    if (text.empty()) return Result{true, {}, {}};
    const RsaKeyResult key = PublicKey(publicKeyPem);
    if (!key) return Fail(key.error);
    std::vector<std::uint8_t> out;
    // Blocks are cut by bytes, so a multi-byte UTF-8 character may be split between two of them.
    // Joining the decrypted blocks in order puts it together again.
    const Result r = Blocks(Bytes(text), key.key->MaxOaepPlaintext(),
                            [&](auto block) { return key.key->EncryptOaepSha256(block); }, out);
    if (!r) return r;
    return Result{true, Base64::Encode(out), {}};
}

Result PayloadCipher::RecoverFromService(std::string_view base64, std::string_view publicKeyPem) {
    if (base64.empty()) return Result{true, {}, {}};
    const RsaKeyResult key = PublicKey(publicKeyPem);
    if (!key) return Fail(key.error);
    std::vector<std::uint8_t> cipher;
    if (Result r = DecodeBlocks(base64, *key.key, cipher); !r) return r;
    std::vector<std::uint8_t> out;
    // Input blocks are a full modulus long, but the recovered pieces are shorter, so they are
    // appended one after another rather than placed at fixed offsets.
    const Result r = Blocks(cipher, key.key->ModulusBytes(), [&](auto block) { return key.key->VerifyRecover(block); }, out);
    if (!r) return r;
    return Result{true, std::string(out.begin(), out.end()), {}};
}

Result PayloadCipher::DecryptAtService(std::string_view base64, std::string_view privateKeyPem) {
    if (base64.empty()) return Result{true, {}, {}};
    // Parsed directly rather than through PublicKey(), so private keys stay out of the cache and
    // its parse count.
    const RsaKeyResult key = RsaKey::FromPrivatePem(privateKeyPem);
    if (!key) return Fail(key.error);
    std::vector<std::uint8_t> cipher;
    if (Result r = DecodeBlocks(base64, *key.key, cipher); !r) return r;
    std::vector<std::uint8_t> out;
    const Result r = Blocks(cipher, key.key->ModulusBytes(), [&](auto block) { return key.key->DecryptOaepSha256(block); }, out);
    if (!r) return r;
    return Result{true, std::string(out.begin(), out.end()), {}};
}

Result PayloadCipher::SignAtService(std::string_view text, std::string_view privateKeyPem) {
    if (text.empty()) return Result{true, {}, {}};
    const RsaKeyResult key = RsaKey::FromPrivatePem(privateKeyPem);
    if (!key) return Fail(key.error);
    std::vector<std::uint8_t> out;
    // The raw signing limit sets the block size here, where encryption uses the OAEP limit; the
    // two paddings leave different room in a block.
    const Result r = Blocks(Bytes(text), key.key->MaxSignRawInput(), [&](auto block) { return key.key->SignRaw(block); }, out);
    if (!r) return r;
    return Result{true, Base64::Encode(out), {}};
}

}  // namespace engine::sdk
