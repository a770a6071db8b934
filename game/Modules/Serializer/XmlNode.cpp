/*
 * Turns XML text into a tree of XmlNode by recursive descent, and escapes text for the way back.
 * Parse makes a one-use Parser and calls Document, which skips the matter around the root and
 * hands the root to Element; Element calls itself for every child. The methods share one cursor,
 * pos_: each starts reading at it and on success leaves it just past what it consumed. The first
 * failure writes a message with a line number into the caller's error string and returns false
 * through all the callers, so a half-built tree is never handed out. Attributes are checked for
 * form and then dropped.
 */
#include "game/Modules/Serializer/XmlNode.h"

#include <cstdint>

namespace Vornay {

namespace {

// Borrows the text and the error string, so both must outlive the parser. Nodes copy what they
// keep into their own strings, so the finished tree does not depend on the text. The cursor is
// never rewound, which makes an instance good for a single Document call.
class Parser {
public:
    Parser(std::string_view text, std::string& error) : s_(text), error_(error) {}

    std::optional<XmlNode> Document() {
        // A UTF-8 byte order mark is three bytes and not part of the markup; left in place it
        // would fail the '<' test below. substr shortens itself on brief input, so an empty text
        // is fine here and fails at that test instead.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (!Misc(true)) return std::nullopt;
        if (AtEnd() || s_[pos_] != '<') return Fail("expected the root element");
        XmlNode root;
        if (!Element(root, 1)) return std::nullopt;
        // Only blanks, comments and processing instructions may follow the root, so a second root
        // element stops Misc at its '<' and is reported as trailing text.
        if (!Misc(false)) return std::nullopt;
        if (!AtEnd()) return Fail("text after the root element");
        return root;
    }

private:
    bool AtEnd() const { return pos_ >= s_.size(); }
    // Near the end substr yields a shorter piece and the comparison is simply false. It throws
    // once pos_ is greater than the size, so no method may move the cursor beyond the end.
    bool StartsWith(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsNameChar(char c) {
        // Bytes from 0x80 up are parts of UTF-8 sequences and are accepted in names without being
        // decoded. The cast matters where char is signed: byte 0xC3 would be -61 there and fail
        // the comparison.
        const auto u = static_cast<unsigned char>(c);
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
               c == '-' || c == '.' || u >= 0x80;
    }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(s_[pos_])) ++pos_;
    }

    std::nullopt_t Fail(const std::string& problem) {
        int line = 1;
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') ++line;
        }
        error_ = "XML error at line " + std::to_string(line) + ": " + problem;
        return std::nullopt;
    }
    bool FailBool(const std::string& problem) {
        Fail(problem);
        return false;
    }

    // Blanks, comments and processing instructions around the root (the declaration first).
    bool Misc(bool prolog) {
        for (;;) {
            SkipBlanks();
            if (StartsWith("<?")) {
                if (!SkipPast("?>")) return FailBool("unterminated processing instruction");
            } else if (StartsWith("<!--")) {
                // Comments must be tested before the bare "<!", which they also start with;
                // otherwise each comment would be refused as a document type declaration.
                if (!Comment()) return false;
            } else if (StartsWith("<!")) {
                return FailBool(prolog ? "document type declarations are not accepted" : "unexpected markup");
            } else {
                return true;
            }
        }
    }

    // Leaves the cursor where it was when the end mark is missing, so the error names the line on
    // which the construct began.
    bool SkipPast(std::string_view end) {
        const auto at = s_.find(end, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + end.size();
        return true;
    }

    bool Comment() {
        // Steps over "<!--" first so that its own dashes cannot be taken for the closing ones:
        // "<!--->" is malformed. XML allows "--" in a comment only as part of "-->", so the first
        // pair found must be the end; "<!-- a--b -->" fails.
        pos_ += 4;
        const auto at = s_.find("--", pos_);
        if (at == std::string_view::npos || s_.substr(at, 3) != "-->") return FailBool("malformed comment");
        pos_ = at + 3;
        return true;
    }

    bool Name(std::string& out) {
        const std::size_t start = pos_;
        while (!AtEnd() && IsNameChar(s_[pos_])) ++pos_;
        // Digits, '-' and '.' may continue a name but not begin it: "x2" passes, "2x" does not.
        // The pos_ == start test also covers the end of the text, and it comes first because
        // s_[start] may not exist then.
        if (pos_ == start || (s_[start] >= '0' && s_[start] <= '9') || s_[start] == '-' || s_[start] == '.') {
            return FailBool("expected a name");
        }
        out.assign(s_.substr(start, pos_ - start));
        return true;
    }

    // Packs a code point into one to four bytes, six bits in each continuation byte. For 0x20AC
    // the top bits give 0xE0 | 2 = 0xE2, the middle six give 0x82 and the low six 0xAC. The caller
    // must have ruled out surrogates and values above 0x10FFFF, as nothing is checked here.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // At '&': one entity or character reference.
    bool Reference(std::string& out) {
        const auto end = s_.find(';', pos_);
        // The ';' must stand within 12 bytes of the '&', so a stray '&' is refused instead of
        // taking a long stretch of text as its name. The longest code point, "&#x10FFFF;", has its
        // ';' at offset 9.
        if (end == std::string_view::npos || end - pos_ > 12) return FailBool("malformed reference");
        const std::string_view ref = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (ref == "lt") {
            out += '<';
        } else if (ref == "gt") {
            out += '>';
        } else if (ref == "amp") {
            out += '&';
        } else if (ref == "quot") {
            out += '"';
        } else if (ref == "apos") {
            out += '\'';
        } else if (ref.size() > 1 && ref[0] == '#') {
            // Only a small 'x' marks hexadecimal, as in XML; "&#X41;" is read as decimal and fails
            // on the 'X'.
            const bool hex = ref[1] == 'x';
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) return FailBool("malformed character reference");
            std::uint32_t cp = 0;
            for (char c : digits) {
                int d = -1;
                if (c >= '0' && c <= '9') d = c - '0';
                if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
                if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
                if (d < 0) return FailBool("malformed character reference");
                cp = cp * (hex ? 16u : 10u) + static_cast<std::uint32_t>(d);
                // Testing after every digit keeps cp from overflowing: a value that passed is at
                // most 0x10FFFF, and 16 times that plus 15 still fits in 32 bits. "&#x41;" goes 4,
                // then 4 * 16 + 1 = 65, which is 'A'.
                if (cp > 0x10FFFF) return FailBool("character reference out of range");
            }
            // Surrogate halves are not characters and have no valid UTF-8 form.
            if (cp >= 0xD800 && cp <= 0xDFFF) return FailBool("character reference out of range");
            AppendUtf8(out, cp);
        } else {
            return FailBool("unknown entity '" + std::string(ref) + "'");
        }
        return true;
    }

    // Runs from just after the element name through the '>' or "/>" that ends the start tag, and
    // tells the caller which of the two it was. Names and values go into locals that are
    // discarded, so nothing of an attribute reaches the node.
    bool Attributes(bool& selfClosing) {
        for (;;) {
            // Must be sampled before SkipBlanks removes the evidence. It is judged only after both
            // tag ends are ruled out, so "<a/>" needs no blank while a second attribute directly
            // after a closing quote is an error.
            const bool blank = !AtEnd() && IsBlank(s_[pos_]);
            SkipBlanks();
            if (AtEnd()) return FailBool("unterminated start tag");
            if (StartsWith("/>")) {
                pos_ += 2;
                selfClosing = true;
                return true;
            }
            if (s_[pos_] == '>') {
                ++pos_;
                selfClosing = false;
                return true;
            }
            if (!blank) return FailBool("expected a blank before an attribute");
            std::string name;
            if (!Name(name)) return false;
            SkipBlanks();
            if (AtEnd() || s_[pos_] != '=') return FailBool("expected '=' after attribute " + name);
            ++pos_;
            SkipBlanks();
            if (AtEnd() || (s_[pos_] != '"' && s_[pos_] != '\'')) return FailBool("expected a quoted value");
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            const char quote = s_[pos_++];
            std::string value;
            while (!AtEnd() && s_[pos_] != quote) {
                if (s_[pos_] == '<') return FailBool("'<' in an attribute value");
                if (s_[pos_] == '&') {
                    if (!Reference(value)) return false;
                } else {
                    value += s_[pos_++];
                }
            }
            if (AtEnd()) return FailBool("unterminated attribute value");
            ++pos_;
        }
    }

    // Expects the cursor on the '<' of a start tag and the node empty. Text on either side of a
    // child is joined: "<a>x<b/>y</a>" gives a the text "xy" and one child b.
    bool Element(XmlNode& node, int depth) {
        // The root has depth 1, so 64 levels pass and the 65th fails. Since every level is a
        // recursive call, this limit is what bounds stack use on hostile nesting.
        if (depth > XmlNode::kMaxDepth) return FailBool("elements nested too deeply");
        ++pos_;  // '<'
        if (!Name(node.name)) return false;
        bool selfClosing = false;
        if (!Attributes(selfClosing)) return false;
        if (selfClosing) return true;
        for (;;) {
            if (AtEnd()) return FailBool("element '" + node.name + "' is not closed");
            const char c = s_[pos_];
            if (c == '&') {
                if (!Reference(node.text)) return false;
            } else if (c != '<') {
                // Copied as it stands, indentation between children included; trimming is left to
                // whoever reads the value.
                node.text += c;
                ++pos_;
            } else if (StartsWith("</")) {
                pos_ += 2;
                std::string closing;
                if (!Name(closing)) return false;
                if (closing != node.name) return FailBool("'" + closing + "' closes '" + node.name + "'");
                SkipBlanks();
                if (AtEnd() || s_[pos_] != '>') return FailBool("malformed end tag");
                ++pos_;
                return true;
            } else if (StartsWith("<!--")) {
                if (!Comment()) return false;
            } else if (StartsWith("<![CDATA[")) {
                // CDATA content is taken raw, so "&lt;" inside it stays four characters. This
                // branch and the comment branch must come before the bare "<!" test, which would
                // refuse them.
                pos_ += 9;
                const auto end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) return FailBool("unterminated CDATA section");
                node.text.append(s_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (StartsWith("<?")) {
                if (!SkipPast("?>")) return FailBool("unterminated processing instruction");
            } else if (StartsWith("<!")) {
                return FailBool("unexpected markup");
            } else {
                // The child is added first and filled in place. The reference stays valid because
                // the recursive call grows only the child's own list, never this one.
                node.children.emplace_back();
                if (!Element(node.children.back(), depth + 1)) return false;
            }
        }
    }

    std::string_view s_;
    std::string& error_;
    std::size_t pos_ = 0;
};

}  // namespace

// Looks at direct children only. The pointer refers into the children vector, so it is good only
// while this node lives and that vector is not changed.
const XmlNode* XmlNode::Child(std::string_view childName) const {
    for (const XmlNode& c : children) {
        if (c.name == childName) return &c;
    }
    return nullptr;
}

// The error string is written only on failure; on success it keeps whatever it held before.
std::optional<XmlNode> XmlNode::Parse(std::string_view document, std::string& error) {
    return Parser(document, error).Document();
}

// An apostrophe passes unchanged, so the result suits element text or a double-quoted attribute,
// not a single-quoted one.
std::string XmlNode::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Without the unsigned form, UTF-8 bytes would be negative where char is signed, fall
        // below 0x20 and be written as references.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (u < 0x20 && c != '\t' && c != '\n') {
                    // A carriage return or control character survives the round trip only as a reference.
                    out += "&#x";
                    // The high digit is written only when it is not zero: 0x0D becomes "&#xD;" and
                    // 0x1F becomes "&#x1F;".
                    if (u >= 0x10) out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                    out += ';';
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace Vornay
