#pragma once
// The player's experience level (declared here until the experience module lands).

namespace Vornay {

class ExperienceController {
public:
    static int CurrentLevel() { return 1; }
};

}  // namespace Vornay
