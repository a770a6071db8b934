#pragma once
// A data asset loaded by path (settings, databases, init modules, clips, sprites).

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    // The path it was loaded from ("settings/physics"); empty for assets made inline or at run time.
    [[nodiscard]] const std::string& assetPath() const { return assetPath_; }
    // After its fields were read.
    virtual void OnLoaded() {}

private:
    friend class Resources;
    std::string assetPath_;
};

}  // namespace engine
