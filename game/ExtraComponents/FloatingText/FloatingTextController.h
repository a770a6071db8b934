#pragma once
// Spawns pooled floating texts in the world (damage numbers, experience stars) by style name.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

// One style: its behaviour template and the pool of its copies.
struct FloatingTextCase {
    std::string name;
    engine::Ref<FloatingTextBaseBehaviour> floatingTextBehaviour;
    std::shared_ptr<Pool> floatingTextPool;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("floatingTextBehaviour", floatingTextBehaviour);
    }
};

class FloatingTextController : public engine::Behaviour {
public:
    std::vector<FloatingTextCase> floatingTextCases;

    // Builds every style's pool and registers the styles; a name already taken is logged and the
    // first style kept.
    void Inititalise();
    void OnDestroy() override;

    // Null when the style is not registered.
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::string_view floatingTextName, const std::string& text,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation, float scale);
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::int32_t floatingTextNameHash, const std::string& text,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation, float scale);
    [[nodiscard]] static std::int32_t GetHash(std::string_view textStyleName);
    // Returns every text of every style to its pool.
    static void Unload();

    [[nodiscard]] static FloatingTextController* Instance() { return floatingTextController.Get(); }
    [[nodiscard]] static const FloatingTextCase* GetCase(std::int32_t hash);

    template <class V>
    void Fields(V& v) {
        v("floatingTextCases", floatingTextCases);
    }

private:
    static inline engine::Ref<FloatingTextController> floatingTextController;
    // Index into the instance's styles.
    static inline std::map<std::int32_t, std::size_t> floatingTextLink;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
