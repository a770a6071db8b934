/*
 * Groups the sound effect clips as plain pointers and hands each one by name to a field visitor.
 * Single clips start as null and the two lists start empty, so a clip that was not authored stays
 * that way.
 */
#pragma once
// The game's sound effects, played through AudioController::PlaySound.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vornay {

struct Sounds {
    // May be empty, so code that picks an element has to check the size first.
    std::vector<engine::AudioClip*> characterHit;
    engine::AudioClip* shotMinigun = nullptr;
    engine::AudioClip* shotShotgun = nullptr;
    engine::AudioClip* shotLavagun = nullptr;
    engine::AudioClip* shotTesla = nullptr;
    // Also starts empty. The spelling is repeated in the key passed by Fields, so the two are best
    // changed together.
    std::vector<engine::AudioClip*> enemyScreems;
    engine::AudioClip* enemyMeleeHit = nullptr;
    engine::AudioClip* enemyShot = nullptr;
    engine::AudioClip* enemySniperShoot = nullptr;
    engine::AudioClip* jumpLanding = nullptr;
    engine::AudioClip* bossScream = nullptr;
    engine::AudioClip* punch1 = nullptr;
    engine::AudioClip* shoot2 = nullptr;
    engine::AudioClip* explode = nullptr;
    engine::AudioClip* door = nullptr;
    engine::AudioClip* complete = nullptr;
    engine::AudioClip* chestOpen = nullptr;
    engine::AudioClip* coinAppear = nullptr;
    engine::AudioClip* coinPickUp = nullptr;
    engine::AudioClip* cardPickUp = nullptr;
    engine::AudioClip* buttonSound = nullptr;
    engine::AudioClip* upgrade = nullptr;

    template <class V>
    void Fields(V& v) {
        // Each key equals its member's name. A visitor that finds values by key would miss data
        // stored under an old key after a rename.
        v("characterHit", characterHit);
        v("shotMinigun", shotMinigun);
        v("shotShotgun", shotShotgun);
        v("shotLavagun", shotLavagun);
        v("shotTesla", shotTesla);
        v("enemyScreems", enemyScreems);
        v("enemyMeleeHit", enemyMeleeHit);
        v("enemyShot", enemyShot);
        v("enemySniperShoot", enemySniperShoot);
        v("jumpLanding", jumpLanding);
        v("bossScream", bossScream);
        v("punch1", punch1);
        v("shoot2", shoot2);
        v("explode", explode);
        v("door", door);
        v("complete", complete);
        v("chestOpen", chestOpen);
        v("coinAppear", coinAppear);
        v("coinPickUp", coinPickUp);
        v("cardPickUp", cardPickUp);
        v("buttonSound", buttonSound);
        v("upgrade", upgrade);
    }
};

}  // namespace Vornay
