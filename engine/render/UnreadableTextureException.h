#pragma once
// Thrown when script code reads or writes the pixels of a texture that is not readable, as the
// original engine does; callers that can live without the pixels catch it.

#include <stdexcept>
#include <string>

namespace engine {

class UnreadableTextureException : public std::runtime_error {
public:
    explicit UnreadableTextureException(const std::string& textureName)
        : std::runtime_error("Texture '" + textureName +
                             "' is not readable, the texture memory can not be accessed from scripts. You can make "
                             "the texture readable in the Texture Import Settings.") {}
};

}  // namespace engine
