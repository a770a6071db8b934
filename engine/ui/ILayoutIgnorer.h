#pragma once
// Lets a child opt out of its parent's layout group.

namespace engine {

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
