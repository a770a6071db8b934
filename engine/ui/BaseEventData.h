#pragma once
// The data passed to UI event handlers; a handler may mark it used.

namespace engine {

class BaseInputModule;

class BaseEventData {
public:
    explicit BaseEventData(BaseInputModule* module = nullptr) : currentInputModule(module) {}
    virtual ~BaseEventData() = default;

    [[nodiscard]] bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    BaseInputModule* currentInputModule = nullptr;

private:
    bool used_ = false;
};

}  // namespace engine
