#pragma once
// The numbers of one upgrade step of a character.

namespace Vornay {

struct CharacterStats {
    int health = 0;                       // maximum health of the player character
    float bulletDamageMultiplier = 1.0f;  // multiplies every bullet's damage
    int power = 0;                        // figure for the balance logic
    int keyUpgradeNumber = 0;             // key step number for the difficulty ceiling; −1: not a key step

    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("bulletDamageMultiplier", bulletDamageMultiplier);
        v("power", power);
        v("keyUpgradeNumber", keyUpgradeNumber);
    }
};

}  // namespace Vornay
