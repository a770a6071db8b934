/*
 * Fetches an icon over the network and puts it on the Image of the same object. Load shows the
 * placeholder and starts Download, which swaps in a sprite made from the received texture. The two
 * share `_isLoading` with Update, which spins the object while the flag is set. The last texture
 * stays in `texture_` until a newer one arrives or the component is destroyed.
 */
#include "game/publisher/OnFireImageLoader.h"

#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::OnFireImageLoader);

namespace {

engine::Sprite* WholeSprite(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                  engine::Vector2(0.5f, 0.5f));
}

// Icons come over https only (http to this machine for tests).
bool IsAllowedIconAddress(const std::string& url) {
    const auto parts = engine::Url::Parse(url);
    if (!parts) return false;
    return parts->scheme == "https" || (parts->scheme == "http" && engine::Url::IsLoopbackHost(parts->host));
}

}  // namespace

void OnFireImageLoader::Load(const std::string& url) {
    auto* image = GetComponent<engine::Image>();
    if (image) {
        // One placeholder sprite serves all loaders; it is built on first use, and again if the
        // reference has gone empty.
        static engine::Ref<engine::Sprite> placeholder;
        if (!placeholder) placeholder = WholeSprite(engine::Resources::Load<engine::Texture2D>(PlaceholderPath));
        image->SetSprite(placeholder.Get());
    }
    // The earlier download is stopped first, so an older icon cannot arrive late and replace the
    // newer one.
    if (download_) StopCoroutine(download_);
    // Set before the routine starts, because Download clears the flag when it refuses an address;
    // setting it afterwards could leave the placeholder spinning.
    _isLoading = true;
    download_ = StartCoroutine(Download(url));
}

engine::Routine OnFireImageLoader::Download(std::string url) {
    if (!IsAllowedIconAddress(url)) {
        engine::Debug::LogError("--> Icon not loaded: only https addresses are used");
        _isLoading = false;
        co_return;
    }
    auto request = engine::HttpRequest::GetTexture(url);
    request->SetMaxResponseBytes(MaxIconBytes);
    co_await request->SendWebRequest();
    if (request->result() != engine::HttpResult::Success || !request->texture()) {
        engine::Debug::LogError(request->error());
        _isLoading = false;
        co_return;
    }
    engine::Texture2D* texture = request->texture();
    texture->SetFilterMode(engine::FilterMode::Trilinear);
    texture->SetAnisoLevel(1);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply(false, true);
    // The old icon is destroyed only once its successor has arrived; by then Load has put the
    // placeholder on the image in its place.
    if (engine::Texture2D* old = texture_.Get()) Destroy(old);
    texture_ = texture;
    engine::Sprite* sprite = WholeSprite(texture);
    _isLoading = false;
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void OnFireImageLoader::Update() {
    engine::Transform* t = transform();
    if (_isLoading) {
        t->Rotate(engine::Vector3(0, 0, rotationSpeed * engine::Time::deltaTime()));
    } else {
        // The spin can stop at any angle, so the rotation is reset to show the icon upright.
        t->SetLocalRotation(engine::Quaternion::identity);
    }
}

void OnFireImageLoader::OnDestroy() {
    if (engine::Texture2D* texture = texture_.Get()) Destroy(texture);
}

}  // namespace Ostrel
