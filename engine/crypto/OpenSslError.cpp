/*
 * Builds a failure message from the oldest queued OpenSSL error, then empties the rest of the
 * calling thread's queue.
 */
#include "engine/crypto/OpenSslError.h"

#include <openssl/err.h>

namespace engine {

std::string TakeOpenSslError(const char* what) {
    std::string message = what;
    const unsigned long code = ERR_get_error();
    // With nothing queued, the caller's text is returned alone.
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        message += ": ";
        message += buffer;
    }
    ERR_clear_error();
    return message;
}

}  // namespace engine
