/*
 * Redraws the buy button, dropping money changes during the upgrade animation.
 */
#include "game/Game/Scripts/UI/UIUpgradeAbstractPanel.h"

namespace Vornay {

void UIUpgradeAbstractPanel::OnMoneyAmountChanged() {
    if (!isUpgradeAnimationPlaying) RedrawUpgradeButton();
}

}  // namespace Vornay
