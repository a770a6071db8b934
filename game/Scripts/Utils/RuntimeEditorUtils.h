#pragma once
// Hooks into the authoring tool's scene view. The running game has no such view, so they do
// nothing; they stay callable so that code shared with the tool needs no guards.

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace Vornay {

class RuntimeEditorUtils {
public:
    static void SetDirty(engine::Object*) {}
    static void ToggleVisibility(engine::GameObject*, bool) {}
    static void TogglePicking(engine::GameObject*, bool) {}
};

}  // namespace Vornay
