#pragma once
// Plays the game as a player would: taps buttons at their screen points and steers through the
// chosen device, from what the screen shows alone. Call AfterFrame once after every frame: it
// reads that frame's picture and queues the next frame's input.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/autopilot/PathFollower.h"
#include "app/autopilot/ScreenReader.h"
#include "app/autopilot/Steering.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomStream.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace autopilot {

// Names the game's pages and their elements carry in the main canvas.
struct PageNames {
    static constexpr const char* kMainMenu = "Main Menu";
    static constexpr const char* kGame = "Game";
    static constexpr const char* kComplete = "Complete";
    static constexpr const char* kGameOver = "Game Over";
    static constexpr const char* kSuggestion = "Character Suggestion";
    static constexpr const char* kCharacters = "Characters";
    static constexpr const char* kWeapons = "Weapons";
    static constexpr const char* kCoinOverlay = "Coin Overlay";
    static constexpr const char* kTutorial = "Tutorial Canvas";
};

class Autopilot {
public:
    // Exit code of a stuck run.
    static constexpr int kStuckExitCode = 4;
    // An enemy whose drawn top is this far above its feet still stands; a fallen one lies lower.
    static constexpr float kStandingHeight = 1.0f;
    // Close enough to an enemy in plain sight for the gun to do its work.
    static constexpr float kFiringDistance = 4.5f;
    // Frames between taps, so a page's show animation can run.
    static constexpr int kTapPause = 20;

    Autopilot(AutopilotInput input, unsigned seed, std::optional<long> levels, std::FILE* out = stdout);

    void AfterFrame();

    [[nodiscard]] bool Finished() const { return finished_; }
    // 0 once the asked levels are done, kStuckExitCode when stuck.
    [[nodiscard]] int ExitCode() const { return exitCode_; }
    [[nodiscard]] long completedLevels() const { return completed_; }
    [[nodiscard]] long deaths() const { return totalDeaths_; }

private:
    enum class Shop { Start, OpenCharacters, ReadCharacters, OpenWeapons, ReadWeapons, Buy, Done };
    struct Offer {
        std::string page;  // the page the buy button is on
        engine::Ref<engine::GameObject> button;
        long price = 0;
    };

    // The button at `path` below `page` when a tap would press it, also where a tutorial has
    // lifted it onto its canvas.
    [[nodiscard]] engine::RectTransform* Tappable(const engine::GameObject* page, std::string_view path) const;
    bool TapButton(const engine::GameObject* page, const char* path);
    // What a tutorial has lifted over its fade for the player to tap, if anything.
    [[nodiscard]] engine::RectTransform* TutorialButton() const;
    bool TapButton(engine::RectTransform* button);
    void OnPages(const std::vector<std::string>& before, const std::vector<std::string>& after);
    void Play(engine::GameObject* game);
    void InMenu(engine::GameObject* menu);
    void InShopPage(engine::GameObject* page, bool characters);
    void ReadOffers(engine::GameObject* page);
    // The way round an enemy in range, at a steady distance.
    engine::Vector2 Strafe(const engine::Vector3& me, const engine::Vector3& enemy, float distance);
    // Whether the menu's figures have settled; call once a frame while waiting to read them.
    bool MenuSettled(engine::GameObject* menu);
    void PrintLevel();
    void Finish(int code, const std::string& line);
    long ShownCoins() const;

    Steering steering_;
    Tapper tapper_;
    PageFinder pageFinder_;
    PathFollower path_;
    StuckWatch stuck_;
    engine::RandomStream random_;
    std::optional<long> levels_;
    std::FILE* out_;

    bool finished_ = false;
    int exitCode_ = 0;
    long frames_ = 0;
    long levelStartFrame_ = 0;
    long completed_ = 0;
    long levelDeaths_ = 0;
    long totalDeaths_ = 0;
    int pause_ = 0;
    std::vector<std::string> pages_;
    // This frame's complete page and menu, where the level's figures are read.
    engine::GameObject* complete_ = nullptr;
    engine::GameObject* menu_ = nullptr;
    engine::GameObject* game_ = nullptr;
    // This frame's tutorial canvas, when shown.
    engine::GameObject* lifted_ = nullptr;
    long shownCoins_ = 0;
    // A level has been played (or the start line printed).
    bool played_ = false;
    std::string menuFigures_;
    int menuSteadyFrames_ = 0;
    int menuWaitFrames_ = 0;

    // The level the complete page named, printed once the menu shows the rewards.
    bool levelPending_ = false;
    long pendingLevel_ = 0;
    long pendingWorld_ = 0;
    long lastCoins_ = 0;
    long lastExperience_ = 0;

    // In play.
    std::optional<engine::Vector3> lastPlayer_;
    std::size_t lastItems_ = 0;
    // Whether lastItems_ and lastItemPositions_ describe the last look at the room.
    bool itemsKnown_ = false;
    std::vector<engine::Ref<engine::GameObject>> fallen_;
    std::vector<engine::Vector3> lastItemPositions_;
    std::vector<engine::Vector3> refusedItems_;
    int besideItemFrames_ = 0;
    engine::Vector3 stillSince_;
    long stillFrame_ = 0;
    int wanderFrames_ = 0;
    int awayFrames_ = 0;
    engine::Vector2 away_;
    int strafeFrames_ = 0;
    float strafeSign_ = 1.0f;
    engine::Vector2 wander_;

    // In the menu.
    Shop shop_ = Shop::Start;
    std::optional<Offer> cheapest_;
};

}  // namespace autopilot
