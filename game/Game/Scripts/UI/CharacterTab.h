/*
 * Declares the tab's overrides of the BaseMenuTab hooks and the page reference they share.
 */
#pragma once
// The menu tab that opens the characters page.

#include "engine/core/Ref.h"
#include "game/Game/Scripts/UI/BaseMenuTab.h"

namespace Vornay {

class UICharactersPanel;

class CharacterTab : public BaseMenuTab {
public:
    template <class V>
    void Fields(V& v) {
        // The qualified call is required: this Fields hides the base one, so an unqualified call
        // would recurse.
        BaseMenuTab::Fields(v);
    }

    [[nodiscard]] UICharactersPanel* CharacterPanel() const { return characterPanel.Get(); }

protected:
    [[nodiscard]] std::type_index PageClass() const override;
    [[nodiscard]] bool IsAnyActionAvailable() const override;
    void FindPage() override;

private:
    engine::Ref<UICharactersPanel> characterPanel;
};

}  // namespace Vornay
