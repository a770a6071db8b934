#pragma once
// A class, library or member name of a save graph. The text is shared, not copied: every object
// read from one class record names its class, library and members with the record's own texts.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class NrbfName {
public:
    NrbfName() = default;
    NrbfName(std::string text)  // NOLINT: reads as the text it holds
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
    NrbfName(const char* text) : NrbfName(std::string(text)) {}
    NrbfName(std::string_view text) : NrbfName(std::string(text)) {}

    [[nodiscard]] const std::string& str() const { return text_ ? *text_ : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    [[nodiscard]] bool empty() const { return str().empty(); }
    [[nodiscard]] std::size_t size() const { return str().size(); }

    friend bool operator==(const NrbfName& a, const NrbfName& b) {
        return a.text_ == b.text_ || a.str() == b.str();
    }
    friend bool operator==(const NrbfName& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const NrbfName& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const NrbfName& a, const char* b) { return a.str() == b; }
    friend std::string operator+(const NrbfName& a, std::string_view b) { return std::string(a.str()).append(b); }
    friend std::string operator+(std::string a, const NrbfName& b) { return a.append(b.str()); }
    friend std::string operator+(const char* a, const NrbfName& b) { return std::string(a).append(b.str()); }
    friend std::ostream& operator<<(std::ostream& out, const NrbfName& name) { return out << name.str(); }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<const std::string> text_;
};

}  // namespace engine
