#pragma once
// A parsed XML element: its name, its text and its child elements. The parser reads files from
// outside the program, so it is strict and bounded: no document type declarations (so no entity
// expansion), only the five predefined entities and character references, a nesting limit.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vornay {

struct XmlNode {
    static constexpr int kMaxDepth = 64;

    std::string name;
    std::string text;  // the element's own character data, entities replaced
    std::vector<XmlNode> children;

    // The first child element of that name; null when there is none.
    [[nodiscard]] const XmlNode* Child(std::string_view childName) const;

    // The document's root element, or nothing with `error` saying what is wrong and where.
    static std::optional<XmlNode> Parse(std::string_view document, std::string& error);

    // Text with &, <, > and quotes escaped, control characters as character references.
    static std::string Escape(std::string_view text);
};

}  // namespace Vornay
