/*
 * Each handler method passes its own event type to Execute, which walks the entries in order and
 * invokes the callbacks whose type matches. Entries come from AddTrigger, from the list that
 * triggers() hands out, or through Fields. An event without a matching entry still counts as
 * handled, since ExecuteEvents looks for the interface and not for listeners.
 */
#pragma once
// Runs authored or code-added listeners for chosen pointer events on its object. It takes every
// pointer event, so a parent's drag handler does not see drags that start on it.

#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Enum.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The numbers do not follow the order in which events happen: Drag is 5 but BeginDrag is 13.
// Compare them for equality only.
ENGINE_ENUM(EventTriggerType, PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4,
            Drag = 5, Drop = 6, Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11,
            InitializePotentialDrag = 12, BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16)

class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    // Pairs one event type with the listeners to run for it; a new entry stands for a click until
    // its type is set.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // The data goes by reference, so a change made by one listener is seen by those after it.
        AuthoredEvent<PointerEventData&> callback;

        template <class V>
        void Fields(V& v) {
            v("eventID", eventID);
            v("callback", callback);
        }
    };

    // In order; several entries may share an event.
    [[nodiscard]] std::vector<Entry>& triggers() { return triggers_; }
    // The reference points into the vector, and a later addition may move the entries. Add the
    // listeners to it right away and don't keep it.
    Entry& AddTrigger(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Execute(EventTriggerType::Drop, eventData); }

    // Visits the entry list as one field; the type and callback of an entry are visited by its own
    // Fields.
    template <class V>
    void Fields(V& v) {
        v("triggers", triggers_);
    }

private:
    // Checks the index against both the count at the start and the present size. If the list
    // shrinks from 3 entries to 1 meanwhile, the loop ends at index 1 and does not read past the
    // end.
    void Execute(EventTriggerType type, PointerEventData& eventData);

    // The order here is the order of the calls.
    std::vector<Entry> triggers_;
};

}  // namespace engine
