#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <limits>

#include "app/autopilot/ScreenReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace autopilot {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// What can be on screen, in the order it takes the autopilot's attention (a panel over a page is
// answered first): a canvas by name, and the element of it that must show. Where a tap answers
// it, the button to tap, or the second one when the first cannot be tapped.
struct ScreenEntry {
    const char* label;
    const char* canvas;
    const char* element;
    const char* tap;
    const char* orTap;
};
const ScreenEntry kScreens[] = {
    {"Consent", "GDPR Panel", nullptr, "Window/Accept Button", nullptr},
    {"Rewarded Video", "Dummy Ad Canvas", "Rewarded Video", "Rewarded Video/Get Reward Button",
     "Rewarded Video/Close Button"},
    {"Interstitial", "Dummy Ad Canvas", "Interstitial", "Interstitial/Close Button", nullptr},
    {PageNames::kComplete, PageNames::kComplete, nullptr, "CompleteContent/Continue Button", nullptr},
    // A revive when the page offers one; else the level starts again.
    {PageNames::kGameOver, PageNames::kGameOver, nullptr, "Content/Revive Button", "Content/Continue Button"},
    {PageNames::kSuggestion, PageNames::kSuggestion, nullptr, "Continue Button", nullptr},
    {PageNames::kCharacters, PageNames::kCharacters, nullptr, nullptr, nullptr},
    {PageNames::kWeapons, PageNames::kWeapons, nullptr, nullptr, nullptr},
    {PageNames::kMainMenu, PageNames::kMainMenu, nullptr, nullptr, nullptr},
    {PageNames::kGame, PageNames::kGame, nullptr, nullptr, nullptr},
};

// Elements of the pages, by their path below the page.
constexpr const char* kCompleteLevel = "CompleteContent/Level";
constexpr const char* kPlay = "Tap To Play/Play Button";
constexpr const char* kCharacterTab = "Bottom Panel/Character Tab";
constexpr const char* kWeaponTab = "Bottom Panel/Weapon Tab";
constexpr const char* kExperienceLevel = "Experience/Level";
constexpr const char* kArea = "Area And Power/Area";
constexpr const char* kExperienceProgress = "Experience/Progress";
constexpr const char* kExperienceStars = "Experience/Stars Holder";
// The menu's figures are read once they have held this many frames (stars landed, counters
// done), or after kMenuPatienceFrames in any case.
constexpr int kSteadyFrames = 45;
constexpr int kMenuPatienceFrames = 600;
constexpr const char* kShopBack = "Background/Back Button";
constexpr const char* kShopPanels = "Background/Scroll/Viewport/Content";
constexpr const char* kBuyButtons[] = {"Upgrades/Buy Button", "Upgrade/Buy Button"};
constexpr const char* kPriceLabel = "Price";
constexpr const char* kCoinsLabel = "Coins/Text";
constexpr const char* kGameCoinsLabel = "Top/Coins/Text";
constexpr const char* kJoystick = "Joystick";
constexpr const char* kPausePanel = "Pause Panel";
constexpr const char* kResume = "Pause Panel/Resume Button";

// World objects, by tag or name.
constexpr const char* kPlayerTag = "Player";
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kItemTag = "Item";
constexpr const char* kExitNames[] = {"Gate"};
// Thrown things that blow up where they land.
constexpr const char* kBlastNames[] = {"BossBomb", "Grenade", "EliteGrenade"};

// A drop this close to the player that vanishes was picked up.
constexpr float kPickupReach = 1.5f;
// New drops this close to an enemy came out of it.
constexpr float kDropBurst = 1.5f;
// How far ahead the autopilot heads when nothing is in sight.
constexpr float kExploreAhead = 8.0f;
// A jump of the player's position this far in one frame is a move to another room.
constexpr float kRoomJump = 3.0f;
// Closer than this to an enemy the player backs away by kBackAway, choosing the way again every
// kAwayFrames.
constexpr float kTooClose = 2.5f;
constexpr float kBackAway = 3.0f;
constexpr int kAwayFrames = 6;
// Bombs and grenades closer than this are run from.
constexpr float kBlastReach = 3.0f;
// Strafing round an enemy in range: the distance held, the pull that holds it, how far ahead the
// ground must be walkable, and how often the side may change.
constexpr float kHoldNear = 3.0f;
constexpr float kHoldFar = 4.0f;
constexpr float kHoldPull = 0.6f;
constexpr float kStrafeLook = 1.0f;
constexpr int kStrafeFrames = 90;
// Pages are looked for over the whole world this often; in between among those found then.
constexpr int kPageRescanFrames = 30;
// A drop still there after this many frames within reach is refused; drops closer than
// kSameItem are taken as the same one.
constexpr int kItemPatienceFrames = 60;
constexpr float kSameItem = 0.3f;
// Walking over a drop picks it up.
constexpr float kPickupDistance = 0.2f;
// Steering without getting this far in kStillFrames means a wall or a crowd holds the player:
// it then walks a random way for kWanderFrames.
constexpr float kStillDistance = 0.3f;
constexpr long kStillFrames = 60;
constexpr int kWanderFrames = 30;

std::string Joined(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The name itself, or a copy of it made at run time ("Gate(Clone)").
bool IsNamed(const GameObject& go, std::string_view name) {
    std::string_view own = go.name();
    while (own.ends_with("(Clone)")) own.remove_suffix(std::string_view("(Clone)").size());
    return own == name;
}

float GroundDistance(const Vector3& a, const Vector3& b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

std::vector<std::string_view> PageCanvases() {
    std::vector<std::string_view> names;
    for (const ScreenEntry& entry : kScreens) names.emplace_back(entry.canvas);
    names.emplace_back(PageNames::kCoinOverlay);
    names.emplace_back(PageNames::kTutorial);
    return names;
}

}  // namespace

Autopilot::Autopilot(AutopilotInput input, unsigned seed, std::optional<long> levels, std::FILE* out)
    : steering_(input), pageFinder_(PageCanvases(), kPageRescanFrames), random_(static_cast<int>(seed)), levels_(levels),
      out_(out) {}

void Autopilot::AfterFrame() {
    if (finished_) return;
    ++frames_;
    tapper_.Update();
    const double now = engine::Engine::Get().time().unscaledTime;

    // The screens' canvases, then the coin overlay's and the tutorial's.
    const std::vector<GameObject*> canvasObjects = pageFinder_.Shown();
    lifted_ = canvasObjects.back();
    complete_ = nullptr;
    menu_ = nullptr;
    game_ = nullptr;
    std::vector<std::string> shown;
    GameObject* top = nullptr;
    const ScreenEntry* topEntry = nullptr;
    for (std::size_t i = 0; i < std::size(kScreens); ++i) {
        GameObject* page = canvasObjects[i];
        if (!page || (kScreens[i].element && !ScreenReader::ShownElement(page, kScreens[i].element))) continue;
        if (!top) {
            top = page;
            topEntry = &kScreens[i];
        }
        shown.emplace_back(kScreens[i].label);
        if (kScreens[i].label == std::string_view(PageNames::kComplete)) complete_ = page;
        if (kScreens[i].label == std::string_view(PageNames::kMainMenu)) menu_ = page;
        if (kScreens[i].label == std::string_view(PageNames::kGame)) game_ = page;
    }
    if (shown != pages_) {
        const std::vector<std::string> before = std::move(pages_);
        pages_ = shown;
        OnPages(before, shown);
        stuck_.PageChange(now);
    }
    if (stuck_.Stuck(now)) {
        Finish(kStuckExitCode, "autopilot: stuck: no kill, pickup, room change or page change for " +
                                   std::to_string(static_cast<int>(stuck_.limit())) + " s (pages shown: " +
                                   Joined(shown) + ")");
        return;
    }
    if (finished_) return;
    // "LEVEL world-level", read once the complete page has faded in.
    if (levelPending_ && complete_ && pendingLevel_ == 0) {
        const std::vector<long> n = ScreenReader::Numbers(ScreenReader::Text(complete_, kCompleteLevel));
        if (n.size() >= 2) {
            pendingWorld_ = n[0];
            pendingLevel_ = n[1];
        }
    }
    // The coins as last shown: the overlay's counter, else the game page's.
    for (const auto& [page, label] : {std::pair{canvasObjects[canvasObjects.size() - 2], kCoinsLabel},
                                      std::pair{game_, kGameCoinsLabel}}) {
        if (const auto coins = ScreenReader::Number(ScreenReader::Text(page, label))) shownCoins_ = *coins;
    }
    if (pause_ > 0) {
        --pause_;
        return;
    }
    if (!top) {
        steering_.Release();
        return;
    }
    // A tutorial that lifts an element over its fade leaves nothing else to tap: follow it (once
    // the menu has been read for the level just completed, or for where the run starts).
    if (engine::RectTransform* pointedAt = levelPending_ || !played_ ? nullptr : TutorialButton()) {
        TapButton(pointedAt);
        return;
    }
    const std::string page = topEntry->label;
    if (topEntry->tap) {
        if (!TapButton(top, topEntry->tap) && topEntry->orTap) TapButton(top, topEntry->orTap);
    } else if (page == PageNames::kGame) {
        if (ScreenReader::ShownElement(top, kPausePanel)) {
            TapButton(top, kResume);
        } else {
            Play(top);
        }
    } else if (page == PageNames::kCharacters || page == PageNames::kWeapons) {
        InShopPage(top, page == PageNames::kCharacters);
    } else if (page == PageNames::kMainMenu) {
        InMenu(top);
    }
}

void Autopilot::OnPages(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    const auto in = [](const std::vector<std::string>& pages, const char* name) {
        return std::find(pages.begin(), pages.end(), name) != pages.end();
    };
    const auto appeared = [&](const char* name) { return in(after, name) && !in(before, name); };
    if (appeared(PageNames::kComplete) && !levelPending_) {
        levelPending_ = true;
        pendingWorld_ = 0;
        pendingLevel_ = 0;
    }
    if (appeared(PageNames::kGameOver)) {
        ++levelDeaths_;
        ++totalDeaths_;
        stuck_.Died();
    }
    // The menu shows the level's rewards once its figures have settled (see InMenu).
    if (appeared(PageNames::kMainMenu)) {
        pause_ = kTapPause;
        menuFigures_.clear();
        menuSteadyFrames_ = 0;
        menuWaitFrames_ = 0;
    }
    if (appeared(PageNames::kGame)) {
        played_ = true;
        // Each menu visit shops once, before the next level.
        shop_ = Shop::Start;
        cheapest_.reset();
        lastPlayer_.reset();
        refusedItems_.clear();
        path_.Forget();
    }
    steering_.Release();
}

void Autopilot::PrintLevel() {
    levelPending_ = false;
    ++completed_;
    lastCoins_ = ShownCoins();
    const auto experience =
        ScreenReader::Number(ScreenReader::Text(menu_, kExperienceLevel));
    lastExperience_ = experience.value_or(0);
    std::fprintf(out_, "autopilot: level %ld, world %ld: %ld frames, %ld deaths, %ld coins, experience level %ld\n",
                 pendingLevel_, pendingWorld_, frames_ - levelStartFrame_, levelDeaths_, lastCoins_, lastExperience_);
    std::fflush(out_);
    levelStartFrame_ = frames_;
    levelDeaths_ = 0;
    if (levels_ && completed_ >= *levels_) {
        Finish(0, "autopilot: " + std::to_string(completed_) + " levels completed in " + std::to_string(frames_) +
                      " frames, " + std::to_string(totalDeaths_) + " deaths, " + std::to_string(lastCoins_) +
                      " coins, experience level " + std::to_string(lastExperience_));
    }
}

void Autopilot::Finish(int code, const std::string& line) {
    steering_.Release();
    finished_ = true;
    exitCode_ = code;
    std::fprintf(code == 0 ? out_ : stderr, "%s\n", line.c_str());
    std::fflush(code == 0 ? out_ : stderr);
}

long Autopilot::ShownCoins() const { return shownCoins_; }

engine::RectTransform* Autopilot::Tappable(const GameObject* page, std::string_view path) const {
    if (engine::RectTransform* button = ScreenReader::TappableButton(page, path)) return button;
    // A tutorial lifts the element it points at out of its page onto its own canvas, on top.
    if (!lifted_) return nullptr;
    const std::string_view name = path.substr(path.rfind('/') + 1);
    engine::Transform* canvas = lifted_->transform();
    for (int i = 0; i < canvas->childCount(); ++i) {
        GameObject* element = canvas->GetChild(i)->gameObject();
        if (element->name() == name) return ScreenReader::TappableButton(element);
    }
    return nullptr;
}

bool Autopilot::TapButton(const GameObject* page, const char* path) { return TapButton(Tappable(page, path)); }

engine::RectTransform* Autopilot::TutorialButton() const {
    if (!lifted_) return nullptr;
    engine::Transform* canvas = lifted_->transform();
    for (int i = 0; i < canvas->childCount(); ++i) {
        GameObject* element = canvas->GetChild(i)->gameObject();
        // A lifted upgrade panel is pointed at for its buy button; a lifted tab for itself.
        for (const char* buy : kBuyButtons) {
            if (engine::RectTransform* button = ScreenReader::TappableButton(element, buy)) return button;
        }
        if (engine::RectTransform* button = ScreenReader::TappableButton(element)) return button;
    }
    return nullptr;
}

bool Autopilot::TapButton(engine::RectTransform* button) {
    if (!button) return false;
    // One finger at a time: the joystick's lifts first.
    if (steering_.Holding()) {
        steering_.Release();
        return true;
    }
    if (!tapper_.Tap(button)) return true;
    pause_ = kTapPause;
    return true;
}

bool Autopilot::MenuSettled(GameObject* menu) {
    // Stars still flying to the experience widget, or its figures still counting, mean the
    // level's rewards are not all shown yet.
    std::string figures = ScreenReader::Text(menu, kExperienceLevel) + "|" +
                          ScreenReader::Text(menu, kExperienceProgress) + "|" + std::to_string(ShownCoins());
    if (const GameObject* stars = ScreenReader::ShownElement(menu, kExperienceStars)) {
        for (int i = 0; i < stars->transform()->childCount(); ++i) {
            if (stars->transform()->GetChild(i)->gameObject()->activeInHierarchy()) figures += "*";
        }
    }
    if (figures != menuFigures_ || figures.ends_with('*')) {
        menuFigures_ = figures;
        menuSteadyFrames_ = 0;
    }
    ++menuWaitFrames_;
    return ++menuSteadyFrames_ >= kSteadyFrames || menuWaitFrames_ >= kMenuPatienceFrames;
}

void Autopilot::InMenu(GameObject* menu) {
    if (levelPending_) {
        if (!MenuSettled(menu)) return;
        PrintLevel();
        if (finished_) return;
    }
    // A run that starts at the menu (a save played before) says where it goes on from.
    if (!played_) {
        played_ = true;
        std::fprintf(out_, "autopilot: starts at %s: %ld coins, experience level %ld\n",
                     ScreenReader::Text(menu, kArea).c_str(), ShownCoins(),
                     ScreenReader::Number(ScreenReader::Text(menu, kExperienceLevel)).value_or(0));
        std::fflush(out_);
    }
    switch (shop_) {
        case Shop::Start:
        case Shop::OpenCharacters:
            shop_ = Shop::OpenCharacters;
            if (TapButton(menu, kCharacterTab)) shop_ = Shop::ReadCharacters;
            else shop_ = Shop::OpenWeapons;
            return;
        case Shop::ReadCharacters:
        case Shop::OpenWeapons:
            if (TapButton(menu, kWeaponTab)) shop_ = Shop::ReadWeapons;
            else shop_ = cheapest_ ? Shop::Buy : Shop::Done;
            return;
        case Shop::ReadWeapons:
        case Shop::Buy:
            if (!cheapest_) {
                shop_ = Shop::Done;
                return;
            }
            // Back to the page of the cheapest offer.
            shop_ = TapButton(menu, cheapest_->page == PageNames::kCharacters ? kCharacterTab : kWeaponTab)
                        ? Shop::Buy
                        : Shop::Done;
            return;
        case Shop::Done:
            TapButton(menu, kPlay);
            return;
    }
}

void Autopilot::InShopPage(GameObject* page, bool characters) {
    if (shop_ == Shop::Buy && cheapest_) {
        const bool here = cheapest_->page == (characters ? PageNames::kCharacters : PageNames::kWeapons);
        if (here) {
            const Offer offer = *cheapest_;
            cheapest_.reset();
            if (TapButton(ScreenReader::TappableButton(offer.button.Get()))) return;
        }
        shop_ = Shop::Done;
    } else if (shop_ == Shop::ReadCharacters || shop_ == Shop::ReadWeapons) {
        ReadOffers(page);
        if (shop_ == Shop::ReadCharacters) shop_ = Shop::OpenWeapons;
        else shop_ = cheapest_ ? Shop::Buy : Shop::Done;
    }
    if (!TapButton(page, kShopBack)) shop_ = Shop::Done;
}

void Autopilot::ReadOffers(GameObject* page) {
    GameObject* panels = ScreenReader::ShownElement(page, kShopPanels);
    if (!panels) return;
    const long coins = ShownCoins();
    const std::string pageName = page->name();
    // The page's panels, and one a tutorial has lifted out of it.
    std::vector<const GameObject*> shown;
    for (const engine::Transform* holder : {panels->transform(), lifted_ ? lifted_->transform() : nullptr}) {
        for (int i = 0; holder && i < holder->childCount(); ++i) shown.push_back(holder->GetChild(i)->gameObject());
    }
    for (const GameObject* panel : shown) {
        for (const char* buy : kBuyButtons) {
            engine::RectTransform* button = ScreenReader::TappableButton(panel, buy);
            if (!button) continue;
            const auto price = ScreenReader::Number(ScreenReader::Text(button->gameObject(), kPriceLabel));
            if (!price || *price > coins) continue;
            if (!cheapest_ || *price < cheapest_->price) cheapest_ = Offer{pageName, button->gameObject(), *price};
        }
    }
}

Vector2 Autopilot::Strafe(const Vector3& me, const Vector3& enemy, float distance) {
    if (--strafeFrames_ <= 0) {
        strafeFrames_ = kStrafeFrames;
        if (random_.value() < 0.5f) strafeSign_ = -strafeSign_;
    }
    const Vector2 toward = Vector2(enemy.x - me.x, enemy.z - me.z).normalized();
    const float radial = distance > kHoldFar ? kHoldPull : distance < kHoldNear ? -kHoldPull : 0.0f;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Vector2 way = (Vector2(-toward.y, toward.x) * strafeSign_ + toward * radial).normalized();
        if (PathFollower::StepEnd(me, way, kStrafeLook)) return way;
        // A wall on this side: round the other way.
        strafeSign_ = -strafeSign_;
    }
    return Vector2::zero;
}

void Autopilot::Play(GameObject* game) {
    // One look over the world: the tagged objects and the exits that are drawn.
    std::vector<GameObject*> players, enemyObjects, itemObjects, exitObjects, blastObjects;
    engine::Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            std::vector<GameObject*>* into = go.CompareTag(kPlayerTag)  ? &players
                                             : go.CompareTag(kEnemyTag) ? &enemyObjects
                                             : go.CompareTag(kItemTag)  ? &itemObjects
                                                                        : nullptr;
            for (const char* name : kExitNames) {
                if (!into && IsNamed(go, name)) into = &exitObjects;
            }
            for (const char* name : kBlastNames) {
                if (!into && IsNamed(go, name)) into = &blastObjects;
            }
            if (into && ScreenReader::IsDrawn(go)) into->push_back(&go);
        },
        false);
    if (players.empty()) {
        // Out of the picture (dead, or the level changing): what was seen before says nothing of
        // what the next look shows, so drops gone by then were not picked up.
        steering_.Release();
        lastPlayer_.reset();
        itemsKnown_ = false;
        return;
    }
    const double now = engine::Engine::Get().time().unscaledTime;
    const Vector3 me = players.front()->transform()->position();
    if (lastPlayer_ && GroundDistance(me, *lastPlayer_) > kRoomJump) {
        stuck_.Progress(now);
        path_.Forget();
        itemsKnown_ = false;
        refusedItems_.clear();
    }
    lastPlayer_ = me;

    std::vector<Vector3> items;
    for (GameObject* item : itemObjects) items.push_back(item->transform()->position());
    std::vector<Vector3> wanted;
    for (const Vector3& item : items) {
        const bool refused = std::any_of(refusedItems_.begin(), refusedItems_.end(),
                                         [&](const Vector3& r) { return GroundDistance(r, item) < kSameItem; });
        if (!refused) wanted.push_back(item);
    }
    // A fallen body taken away is gone for good; an enemy drawn there later is a new one.
    std::erase_if(fallen_, [](const engine::Ref<GameObject>& body) {
        const GameObject* go = body.Get();
        return !go || !go->activeInHierarchy();
    });
    if (!itemsKnown_) {
        lastItems_ = items.size();
        lastItemPositions_ = items;
        itemsKnown_ = true;
    }
    // Drops burst out of an enemy as it dies: an enemy that new drops appear beside has fallen,
    // even where its body stays upright.
    if (items.size() > lastItems_) {
        for (GameObject* enemy : enemyObjects) {
            const bool known = std::find(fallen_.begin(), fallen_.end(), enemy) != fallen_.end();
            for (const Vector3& item : items) {
                if (known || GroundDistance(item, enemy->transform()->position()) > kDropBurst) continue;
                fallen_.emplace_back(enemy);
                // A kill.
                stuck_.Progress(now);
                break;
            }
        }
    }
    // A pickup: a drop beside the player last frame is gone (drops leaving the picture elsewhere
    // are no progress).
    for (const Vector3& was : lastItemPositions_) {
        if (GroundDistance(was, me) > kPickupReach) continue;
        const bool still = std::any_of(items.begin(), items.end(), [&](const Vector3& i) { return GroundDistance(i, was) < 0.05f; });
        if (!still) stuck_.Progress(now);
    }
    lastItemPositions_ = items;
    std::vector<Vector3> enemies;
    for (GameObject* enemy : enemyObjects) {
        if (std::find(fallen_.begin(), fallen_.end(), enemy) != fallen_.end()) continue;
        const Vector3 feet = enemy->transform()->position();
        const auto top = ScreenReader::DrawnTop(*enemy);
        if (top && *top - feet.y >= kStandingHeight) enemies.push_back(feet);
    }
    lastItems_ = items.size();

    const auto nearest = [&](const std::vector<Vector3>& points) {
        std::size_t best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float d = GroundDistance(me, points[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return points[best];
    };
    std::optional<Vector3> target;
    float arrive = 0.0f;
    if (!enemies.empty()) {
        target = nearest(enemies);
        arrive = kFiringDistance;
    } else if (!wanted.empty()) {
        target = nearest(wanted);
        arrive = kPickupDistance;
        // A drop that stays under the player is not for it now (a heal at full health): it is
        // left where it lies.
        if (GroundDistance(me, *target) > kPickupReach) {
            besideItemFrames_ = 0;
        } else if (++besideItemFrames_ >= kItemPatienceFrames) {
            refusedItems_.push_back(*target);
            besideItemFrames_ = 0;
        }
    } else {
        std::vector<Vector3> exits;
        for (GameObject* exit : exitObjects) exits.push_back(exit->transform()->position());
        if (!exits.empty()) target = nearest(exits);
    }
    if (!target) {
        // Nothing to go for in sight: on up the screen, the way the rooms lead, until the exit
        // comes into view.
        target = me + Vector3(0.0f, 0.0f, kExploreAhead);
    }

    Vector2 direction = target ? path_.Direction(me, *target, arrive) : Vector2::zero;
    std::vector<Vector3> threats = enemies;
    bool blastNear = false;
    for (GameObject* blast : blastObjects) {
        const Vector3 at = blast->transform()->position();
        if (GroundDistance(me, at) > kBlastReach) continue;
        threats.push_back(at);
        blastNear = true;
    }
    const float enemyDistance = enemies.empty() ? std::numeric_limits<float>::max() : GroundDistance(me, nearest(enemies));
    if (blastNear || enemyDistance < kTooClose) {
        // A bomb about to go off, or an enemy so close that it is hard to hit and hits hard: back
        // away along walkable ground, the way held for a few frames so the player does not dither.
        if (awayFrames_ <= 0) {
            away_ = PathFollower::AwayFrom(me, threats, kBackAway);
            awayFrames_ = kAwayFrames;
        }
        --awayFrames_;
        if (away_.sqrMagnitude() > 0.0f) direction = away_;
    } else {
        awayFrames_ = 0;
        // In range with a clear line: the gun fires by itself, so keep moving round the enemy
        // (what it throws lands where the player stood) at a steady distance.
        if (!enemies.empty() && direction.sqrMagnitude() == 0.0f) direction = Strafe(me, nearest(enemies), enemyDistance);
    }
    if (wanderFrames_ > 0) {
        --wanderFrames_;
        direction = wander_;
    } else if (direction.sqrMagnitude() == 0.0f || GroundDistance(me, stillSince_) > kStillDistance) {
        stillSince_ = me;
        stillFrame_ = frames_;
    } else if (frames_ - stillFrame_ >= kStillFrames) {
        wander_ = random_.insideUnitCircle();
        if (wander_.sqrMagnitude() < 1e-4f) wander_ = Vector2(1.0f, 0.0f);
        wanderFrames_ = kWanderFrames;
        stillSince_ = me;
        stillFrame_ = frames_;
        path_.Forget();
        // The finger lifts too: a touch that went down before the joystick could take it
        // never steers, so the next one starts afresh.
        steering_.Release();
        return;
    }
    GameObject* joystick = ScreenReader::ShownElement(game, kJoystick);
    steering_.Steer(direction, joystick ? dynamic_cast<engine::RectTransform*>(joystick->transform()) : nullptr);
}

}  // namespace autopilot
