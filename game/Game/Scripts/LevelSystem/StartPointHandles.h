/*
 * Holds nothing but display settings: a disk's colour, radius and line thickness, and a label's
 * text, colour and offset. It overrides no engine callback, so it acts only as data that Fields
 * lets a visitor read or fill.
 */
#pragma once
// How the authoring tool draws a room's spawn point; nothing at run time.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"

namespace Vornay {

class StartPointHandles : public engine::Behaviour {
public:
    engine::Color diskColor = engine::Color::white;
    float diskRadius = 1.0f;
    engine::Vector3 textPositionOffset;
    engine::Color textColor = engine::Color::white;
    bool displayText = true;
    // Stored independently of displayText and text; this class does not combine the three flags
    // and strings itself.
    bool useTextVariable = false;
    std::string text;
    float thickness = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("diskColor", diskColor);
        v("diskRadius", diskRadius);
        v("textPositionOffset", textPositionOffset);
        v("textColor", textColor);
        v("displayText", displayText);
        v("useTextVariable", useTextVariable);
        v("text", text);
        v("thickness", thickness);
    }
};

}  // namespace Vornay
