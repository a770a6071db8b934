#pragma once
// Takes the reason of the last OpenSSL failure off its error queue, so the next call starts clean.

#include <string>

namespace engine {

std::string TakeOpenSslError(const char* what);

}  // namespace engine
