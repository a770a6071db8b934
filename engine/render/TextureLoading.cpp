/*
 * Turns an asset path into a decoded texture owned by Resources. A JSON description wins over a
 * bare image of the same name. Either branch settles the readable flag, the image file and the
 * file named in errors, and then both share the reading, decoding and naming steps.
 */
#include "engine/render/TextureLoading.h"

#include <filesystem>
#include <memory>

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {

Asset* TextureLoading::Load(std::string_view path) {
    const std::string p(path);
    // Content paths never leave the assets folder.
    if (p.find("..") != std::string::npos || p.find('\\') != std::string::npos) {
        Debug::LogError("Resources: no texture at '" + p + "'");
        return nullptr;
    }
    std::unique_ptr<Texture2D> texture(new Texture2D());
    std::string imageFile;
    std::string file;
    if (Resources::Exists(p)) {
        file = Resources::FilePath(p);
        const Json j = Resources::ReadJson(p);
        if (!j.is_object()) throw ContentError(file, "", "expected an object");
        ReadContext ctx;
        ctx.file = file;
        FieldReader reader(j, ctx);
        texture->Fields(reader);
        // Fields does not visit the type key, so it has to be allowed by name here.
        reader.CheckUnknown({kTypeKey});
        if (texture->file_.empty()) throw ContentError(file, "file", "expected the image file of the texture");
        imageFile = texture->file_;
    } else {
        // Bare images keep the import defaults.
        texture->readable_ = false;
        for (const char* ext : {".png", ".jpg", ".jpeg"}) {
            // The error_code overload reports failure without throwing, so a missing file just
            // moves on to the next extension.
            std::error_code ec;
            if (std::filesystem::is_regular_file(Resources::root() / (p + ext), ec)) {
                imageFile = p + ext;
                break;
            }
        }
        if (imageFile.empty()) {
            Debug::LogError("Resources: no texture at '" + p + "'");
            return nullptr;
        }
        file = (Resources::root() / imageFile).string();
    }
    const std::vector<unsigned char> bytes = Resources::ReadBytes(imageFile);
    if (bytes.empty()) throw ContentError(file, "file", "no image file at '" + imageFile + "'");
    // LoadImage overwrites the flag from its argument, so the import setting is saved first and
    // passed on inverted.
    const bool readable = texture->readable_;
    if (!texture->LoadImage(bytes, !readable)) {
        throw ContentError(file, "file", "'" + imageFile + "' is not a PNG or JPEG image");
    }
    const auto slash = p.rfind('/');
    // The name is the last path segment: "icons/coin" becomes "coin".
    texture->SetName(slash == std::string::npos ? p : p.substr(slash + 1));
    // Ownership is released only here, so each earlier throw or null return frees the texture.
    return Resources::Adopt(texture.release());
}

namespace {
// The variable exists for its initialiser, which registers the loader during static
// initialisation. Requests for the base type Texture get the same loader.
[[maybe_unused]] const bool loaderRegistered = [] {
    Resources::RegisterLoader(typeid(Texture2D), &TextureLoading::Load);
    Resources::RegisterLoader(typeid(Texture), &TextureLoading::Load);
    return true;
}();
}  // namespace

}  // namespace engine
