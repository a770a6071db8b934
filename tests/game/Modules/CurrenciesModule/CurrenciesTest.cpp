/*
 * Covers the currency balances from formatting to the price button. The controller fills its
 * static state from a database when Initialise is called, then passes changes to listeners and to
 * the save object. Prices and buttons hold their own amount and compare it with the balance. The
 * controller tests share a fixture with a temporary save folder and a one-entry database, while
 * the formatting and panel size tests need no setup.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"
#include "game/Modules/CurrenciesModule/CurrencyPrice.h"
#include "game/Modules/CurrenciesModule/CurrencyUIHelper.h"
#include "game/Modules/CurrenciesModule/UICurrencyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/TestFolder.h"

using namespace Vornay;

namespace {

// Values below 1000, negative ones included, are printed in full. Larger ones keep about three
// digits and drop trailing zeros: 12345 becomes 12.3K and 1500 becomes 1.5K. Rounding isn't
// uniform, since 1015 gives 1.01K but 1125 gives 1.13K, and 999999 stays at 999K while 999999999
// reads 1B. The table fixes these results, so a change to the arithmetic shows up here.
TEST(CurrenciesHelper, FormatsEveryCounterCompactly) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"},          {999, "999"},        {-5, "-5"},          {-5000, "-5000"},     {1000, "1K"},
        {1005, "1K"},      {1015, "1.01K"},     {1050, "1.05K"},     {1125, "1.13K"},      {1500, "1.5K"},
        {9999, "10K"},     {12000, "12K"},      {12345, "12.3K"},    {99999, "100K"},      {123456, "123K"},
        {999999, "999K"},  {1000000, "1M"},     {1500000, "1.5M"},   {999999999, "1B"},
        {2147483647, "2.15B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CurrenciesHelper::Format(value), text) << value;
}

// The index counts groups of three digits. Six is the first index past the table, and a negative
// one is accepted too.
TEST(CurrenciesHelper, SuffixesOutsideTheTableAreEmpty) {
    EXPECT_EQ(CurrenciesHelper::GetDigits(3), "B");
    EXPECT_EQ(CurrenciesHelper::GetDigits(5), "Qa");
    EXPECT_EQ(CurrenciesHelper::GetDigits(6), "");
    EXPECT_EQ(CurrenciesHelper::GetDigits(-1), "");
}

// The database is ready but Initialise is left to the tests, so they can alter the list or
// register listeners first.
class CurrenciesControllerTest : public ::testing::Test {
protected:
    // The save controller starts after the path is set, so it works in this test's folder.
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        SaveController::Initialise(false);
        database = static_cast<CurrenciesDatabase*>(engine::Resources::Adopt(new CurrenciesDatabase()));
        database->currencies.resize(1);
        controller = world.Create("Scripts")->AddComponent<CurrenciesController>();
        controller->currenciesDatabase = database;
    }
    void TearDown() override {
        // Reset while the path is still set, so that no save state reaches the next test.
        SaveController::Reset();
        engine::DataFolder::SetPath({});
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
    CurrenciesDatabase* database = nullptr;
    CurrenciesController* controller = nullptr;
};

TEST_F(CurrenciesControllerTest, ChangesAreSavedAndHeardWithTheirDifference) {
    controller->Initialise();
    std::vector<int> differences;
    // The list is captured by reference, and the callback is removed again before the test ends.
    CurrenciesController::SubscribeGlobalCallback([&](Currency&, int difference) { differences.push_back(difference); });
    CurrenciesController::Add(CurrencyType::Coins, 10);
    CurrenciesController::Substract(CurrencyType::Coins, 15);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), -5);
    CurrenciesController::Set(CurrencyType::Coins, 40);
    // Set reports a difference of 0 although the balance went from -5 to 40. Listeners that need
    // the new amount must read it from the currency.
    EXPECT_EQ(differences, (std::vector<int>{10, -15, 0}));
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:0")->amount, 40);
    // The comparison includes the exact amount.
    EXPECT_TRUE(CurrenciesController::HasAmount(CurrencyType::Coins, 40));
    EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Coins, 41));
    CurrenciesController::UnsubscribeGlobalCallback();
    CurrenciesController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(differences.size(), 3u);
}

// Five below the limit plus 100 would overflow, so the sum is held at the largest int instead of
// wrapping to a negative balance.
TEST_F(CurrenciesControllerTest, AddStopsAtTheIntRange) {
    controller->Initialise();
    CurrenciesController::Set(CurrencyType::Coins, std::numeric_limits<int>::max() - 5);
    CurrenciesController::Add(CurrencyType::Coins, 100);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), std::numeric_limits<int>::max());
}

// Before the start a listener is kept and run once by Initialise. After the start it runs at once,
// which makes the second run. A repeated Initialise neither calls it again nor resets the 7 coins.
TEST_F(CurrenciesControllerTest, AListenerWaitingForTheStartRunsOnceAndASecondStartChangesNothing) {
    int runs = 0;
    CurrenciesController::InvokeOrSubcrtibe([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    controller->Initialise();
    EXPECT_EQ(runs, 1);
    CurrenciesController::Add(CurrencyType::Coins, 7);
    controller->Initialise();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 7);
    CurrenciesController::InvokeOrSubcrtibe([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(CurrenciesControllerTest, ATypeListedTwiceKeepsTheFirstAndSaysSo) {
    // Both entries keep the default type, which is how the duplicate arises.
    database->currencies.resize(2);
    engine::LogCapture log;
    controller->Initialise();
    EXPECT_TRUE(log.Contains("[Currency Syste]: Currency with type Coins added to database twice!"));
    // The result points into the database's own vector, so resizing that list after Initialise
    // would leave it dangling.
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Coins), &database->currencies[0]);
}

// The price text comes from the price and not from the balance. Paying 1500 out of 2500 leaves
// 1000, too little to pay again.
TEST_F(CurrenciesControllerTest, APriceShowsItsOwnAmountAndPaysFromTheBalance) {
    controller->Initialise();
    CurrenciesController::Set(CurrencyType::Coins, 2500);
    const CurrencyPrice price(CurrencyType::Coins, 1500);
    EXPECT_EQ(price.FormattedPrice(), "1.5K");
    EXPECT_EQ(price.GetCurrency()->AmountFormatted(), "2.5K");
    EXPECT_TRUE(price.EnoughMoneyOnBalance());
    price.SubstractFromBalance();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 1000);
    EXPECT_FALSE(price.EnoughMoneyOnBalance());
}

TEST_F(CurrenciesControllerTest, APriceButtonNamesThePriceAndFollowsTheBalance) {
    controller->Initialise();
    CurrenciesController::Set(CurrencyType::Coins, 50);
    engine::GameObject* object = world.Create("Revive");
    auto* button = object->AddComponent<UICurrencyButton>();
    // The parts are wired by hand, as no prefab is loaded, and must be set before Init uses them.
    button->buttonRef = object->AddComponent<engine::Button>();
    button->buttonText = world.Create("Label", object->transform())->AddComponent<engine::Text>();
    button->textAndIconCanvasGroup = object->AddComponent<engine::CanvasGroup>();
    button->Init(1200);
    EXPECT_EQ(button->buttonText->text(), "1.2K");
    EXPECT_FALSE(button->buttonRef->interactable());
    EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha(), UICurrencyButton::DISABLED_ALPHA);
    // The balance becomes 2050, which covers 1200. The button reacts without another Init, and its
    // label keeps showing the price.
    CurrenciesController::Add(CurrencyType::Coins, 2000);
    EXPECT_EQ(button->buttonText->text(), "1.2K");
    EXPECT_TRUE(button->buttonRef->interactable());
    EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha(), 1.0f);
}

// The argument is the text length. From 5 on the width stays at 300, and a negative length gets
// the widest panel too.
TEST(CurrencyUIHelper, PanelsWidenWithTheTextAndStopAtTheLastSize) {
    EXPECT_EQ(CurrencyUIHelper::GetPanelSize(0), engine::Vector2(200.0f, 115.0f));
    EXPECT_EQ(CurrencyUIHelper::GetPanelSize(3), engine::Vector2(268.0f, 115.0f));
    EXPECT_EQ(CurrencyUIHelper::GetPanelSize(5), engine::Vector2(300.0f, 115.0f));
    EXPECT_EQ(CurrencyUIHelper::GetPanelSize(9), engine::Vector2(300.0f, 115.0f));
    EXPECT_EQ(CurrencyUIHelper::GetPanelSize(-1), engine::Vector2(300.0f, 115.0f));
}

}  // namespace
