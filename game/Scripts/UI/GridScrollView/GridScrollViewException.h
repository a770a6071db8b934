#pragma once
// A scroll grid set up wrongly (no pool, a template that is no grid item, a second template).

#include <stdexcept>
#include <string>

namespace Vornay {

class GridScrollViewException : public std::runtime_error {
public:
    GridScrollViewException() : std::runtime_error("") {}
    explicit GridScrollViewException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Vornay
