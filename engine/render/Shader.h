#pragma once
// A shader by name, and the run-wide ids of shader property names.

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Shader final : public Object {
public:
    // The same id for the same name for the whole run; ids start at 1.
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for ids never handed out.
    static const std::string& PropertyName(int id);
    // The one shader of that name, made on first use; null for an empty name. Shaders live for the run.
    static Shader* Find(std::string_view name);

    [[nodiscard]] std::string_view TypeName() const override { return "Shader"; }

private:
    Shader() = default;
};

}  // namespace engine
