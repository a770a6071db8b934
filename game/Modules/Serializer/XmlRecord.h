/*
 * Converts records by handing a visitor to their Fields method, which calls it with the name of
 * each field and a reference to it. Write passes a Writer that appends to one string; Read first
 * parses the text into an XmlNode tree and passes a Reader that looks fields up in it. Both choose
 * the treatment of a field from its type at compile time, and go into nested records and lists
 * with the same error string. Once that string is not empty the remaining visits do nothing, and
 * it decides the outcome, so callers must pass it in empty.
 */
#pragma once
// The XML form of a record with Fields, laid out as the base library's XML serialiser lays out
// public fields: a root element named after the type, one element per field in declaration order,
// list items as elements named after the item type ("int", "float", "string", a record's type),
// bools as "true"/"false", enums by name, floats in shortest round-trip form ("INF", "NaN"), a
// missing optional string left out. References to objects, assets and events have no XML form.
//
// Reading ignores elements it does not know and keeps defaults for fields that are absent; a
// value that does not parse, or a root of another name, fails the whole read.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"
#include "game/Modules/Serializer/XmlNode.h"

namespace Vornay {

class XmlRecord {
public:
    // The XML text, or nothing with `error` naming the field that has no XML form.
    template <class T>
    static std::optional<std::string> Write(T& record, std::string& error) {
        std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        // Starts at depth 1 because the root element itself stands at depth 0.
        Writer writer{out, 1, error};
        const std::string root = TypeName<T>();
        out += "<" + root + " " + kNamespaces;
        // Remembers where the '>' goes. If the text is just one character longer after the visit,
        // no field wrote anything and the '>' is replaced by " />".
        const std::size_t beforeFields = out.size();
        out += ">";
        record.Fields(writer);
        // Fields cannot report failure itself, so the error string is checked afterwards and the
        // partly written text dropped.
        if (!error.empty()) return std::nullopt;
        if (out.size() == beforeFields + 1) {
            out.replace(beforeFields, 1, " />");
        } else {
            out += "\n</" + root + ">";
        }
        return out;
    }

    // Fills `target` from the text; false with `error` when the text is not this record's XML.
    template <class T>
    static bool Read(std::string_view text, T& target, std::string& error) {
        auto root = XmlNode::Parse(text, error);
        if (!root) return false;
        const std::string expected = TypeName<T>();
        // The comparison is exact and includes case. The expected name comes from the C++ type, so
        // renaming a record type makes its earlier files unreadable.
        if (root->name != expected) {
            error = "<" + root->name + "> was not expected; the root must be <" + expected + ">";
            return false;
        }
        Reader reader{*root, error, expected};
        // Fields are stored as they are visited: when a later one fails, those before it have
        // already changed the target.
        target.Fields(reader);
        return error.empty();
    }

    // The element name of a value of type T.
    template <class T>
    static std::string TypeName() {
        // The order of the tests matters. bool is also an integral type and would be named
        // "unsignedByte" further down, and std::string would come out of ClassName as
        // "basic_string".
        if constexpr (std::is_same_v<T, bool>) {
            return "boolean";
        } else if constexpr (std::is_same_v<T, float>) {
            return "float";
        } else if constexpr (std::is_same_v<T, double>) {
            return "double";
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
            return "string";
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (engine::NamedEnum<T>) {
                // A named enum takes the name from its metadata, cut to the last part; other enums
                // fall back on the demangled C++ name.
                return LastName(engine::MetaOf<T>().typeName);
            } else {
                return ClassName(typeid(T));
            }
        } else if constexpr (std::is_integral_v<T>) {
            return IntegerName(sizeof(T), std::is_signed_v<T>);
        } else if constexpr (IsSequence<T>::value) {
            // Works recursively for lists of lists: the items of a vector of vectors of int are
            // elements named "ArrayOfInt".
            return "ArrayOf" + Capitalised(TypeName<typename T::value_type>());
        } else {
            return ClassName(typeid(T));
        }
    }

    // Number and bool texts as the XML form writes and reads them.
    static std::string FloatText(float value);
    static std::string DoubleText(double value);
    static std::optional<double> ParseNumber(std::string_view text);
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

private:
    static constexpr const char* kNamespaces =
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

    template <class T>
    struct IsSequence : std::false_type {};
    template <class T, class A>
    struct IsSequence<std::vector<T, A>> : std::true_type {};
    template <class T, std::size_t N>
    struct IsSequence<std::array<T, N>> : std::true_type {};
    // A visitor that accepts any field and does nothing. It exists only so that kHasFields has
    // something to try Fields with.
    struct Probe {
        template <class F>
        void operator()(const char*, F&) {}
    };
    template <class T>
    static constexpr bool kHasFields = requires(T& t, Probe& p) { t.Fields(p); };

    static std::string ClassName(const std::type_info& type);
    static std::string LastName(std::string_view qualified);
    static std::string IntegerName(std::size_t size, bool isSigned);
    static std::string Capitalised(std::string name);
    static std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

    // Appends elements at one depth. Nested records and lists get a Writer of their own that is
    // one level deeper but shares the output and the error string.
    struct Writer {
        std::string& out;
        int depth;
        std::string& error;

        template <class F>
        void operator()(const char* name, F& field) {
            Element(name, field);
        }

        template <class F>
        void Element(const std::string& name, F& value) {
            // After the first error nothing more is written, so the message keeps naming the first
            // field that failed.
            if (!error.empty()) return;
            if constexpr (std::is_same_v<F, std::optional<std::string>>) {
                // An optional that holds an empty string is still written, as an element without
                // content, so the two states stay distinct on reading.
                if (!value) return;  // left out, as a null reference is
                Element(name, *value);
            } else if constexpr (kHasFields<F>) {
                // Every element begins with its line break instead of ending with one. An empty
                // record or list thus adds nothing after its '>', which is what Close tests for.
                out += "\n" + Indent(depth) + "<" + name;
                const std::size_t open = out.size();
                out += ">";
                Writer nested{out, depth + 1, error};
                value.Fields(nested);
                Close(name, open);
            } else if constexpr (IsSequence<F>::value) {
                out += "\n" + Indent(depth) + "<" + name;
                const std::size_t open = out.size();
                out += ">";
                Writer nested{out, depth + 1, error};
                const std::string itemName = TypeName<typename F::value_type>();
                // Items are named after their type, not after the field: a vector of int called
                // scores gives "scores" with "int" elements inside. Reader filters on the same
                // name.
                for (auto& item : value) nested.Element(itemName, item);
                Close(name, open);
            } else if constexpr (std::is_same_v<F, bool> || std::is_arithmetic_v<F> || std::is_enum_v<F> ||
                                 std::is_same_v<F, std::string>) {
                const std::string text = Text(value);
                // A field count of 3 at depth 1 becomes a new line, two spaces and
                // "<count>3</count>"; an empty string becomes "<count />".
                out += "\n" + Indent(depth) + "<" + name + (text.empty() ? " />" : ">" + text + "</" + name + ">");
            } else {
                error = "the field '" + name + "' has no XML form";
            }
        }

        // An element without content closes itself.
        void Close(const std::string& name, std::size_t open) {
            // open is the position of the '>' of the start tag, so a size of open + 1 means
            // nothing came after it. The end tag otherwise goes on its own line at the depth of
            // the start tag.
            if (out.size() == open + 1) {
                out.replace(open, 1, " />");
            } else {
                out += "\n" + Indent(depth) + "</" + name + ">";
            }
        }

        template <class F>
        static std::string Text(const F& value) {
            // bool has to be tested before the integral branch, which would write it as 1 or 0.
            if constexpr (std::is_same_v<F, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_enum_v<F>) {
                return XmlNode::Escape(engine::EnumToString(value));
            } else if constexpr (std::is_same_v<F, float>) {
                return FloatText(value);
            } else if constexpr (std::is_floating_point_v<F>) {
                return DoubleText(static_cast<double>(value));
            } else if constexpr (std::is_integral_v<F>) {
                // to_string also makes numbers of one-byte types: an unsigned char of 65 gives
                // "65", where appending it directly would give "A".
                return std::to_string(value);
            } else {
                return XmlNode::Escape(value);
            }
        }
    };

    // Reads the fields of one element. path is the trail from the root used in messages, growing
    // by ".name" for a field and "[index]" for a list item, as in "Save.items[1].id".
    struct Reader {
        const XmlNode& node;
        std::string& error;
        std::string path;

        template <class F>
        void operator()(const char* name, F& field) {
            if (!error.empty()) return;
            // Fields are found by name, so the order of the elements does not matter, and of
            // repeated elements the first counts. An absent one leaves the field untouched.
            if (const XmlNode* child = node.Child(name)) Value(*child, field, path + "." + name);
        }

        template <class F>
        void Value(const XmlNode& element, F& out, const std::string& where) {
            if (!error.empty()) return;
            if constexpr (std::is_same_v<F, std::optional<std::string>>) {
                out = element.text;
            } else if constexpr (std::is_same_v<F, std::string>) {
                // Strings are taken exactly, blanks included, while numbers, bools and enum names
                // are trimmed before parsing.
                out = element.text;
            } else if constexpr (std::is_same_v<F, bool>) {
                if (auto b = ParseBool(element.text)) {
                    out = *b;
                } else {
                    Bad(where, "a bool", element.text);
                }
            } else if constexpr (std::is_enum_v<F>) {
                if constexpr (engine::NamedEnum<F>) {
                    if (auto e = engine::EnumParse<F>(Trimmed(element.text))) {
                        out = *e;
                        // Returning here skips the message below, which serves both an unknown
                        // name and an enum type that has no names to parse.
                        return;
                    }
                }
                Bad(where, "a value name", element.text);
            } else if constexpr (std::is_floating_point_v<F>) {
                if (auto d = ParseNumber(element.text)) {
                    out = static_cast<F>(*d);
                } else {
                    Bad(where, "a number", element.text);
                }
            } else if constexpr (std::is_integral_v<F>) {
                const auto v = ParseInteger(element.text);
                // The upper limit is compared unsigned because the largest std::uint64_t would
                // turn into -1 as a signed value; the *v > 0 guard keeps negative numbers out of
                // that comparison. For an unsigned byte, 300 fails against 255 and -1 fails the
                // sign test.
                if (!v || (std::is_signed_v<F> && *v < static_cast<std::int64_t>(std::numeric_limits<F>::min())) ||
                    (!std::is_signed_v<F> && *v < 0) ||
                    (*v > 0 && static_cast<std::uint64_t>(*v) > static_cast<std::uint64_t>(std::numeric_limits<F>::max()))) {
                    Bad(where, "a whole number in range", element.text);
                } else {
                    out = static_cast<F>(*v);
                }
            } else if constexpr (kHasFields<F>) {
                // A nested record is filled in place, so its absent fields keep the values they
                // have in out.
                Reader nested{element, error, where};
                out.Fields(nested);
            } else if constexpr (IsSequence<F>::value) {
                const std::string itemName = TypeName<typename F::value_type>();
                // A list starts empty; a fixed array keeps what the text does not give.
                F result = [&] {
                    if constexpr (std::is_same_v<F, std::vector<typename F::value_type>>) {
                        return F{};
                    } else {
                        return out;
                    }
                }();
                std::size_t count = 0;
                for (const XmlNode& item : element.children) {
                    // Elements of another name are passed over without being counted, so the index
                    // in a message counts matching items only.
                    if (item.name != itemName) continue;
                    const std::string at = where + "[" + std::to_string(count) + "]";
                    if constexpr (std::is_same_v<F, std::vector<typename F::value_type>>) {
                        result.emplace_back();
                        Value(item, result.back(), at);
                    } else {
                        // Surplus items are ignored. With an array of four, two items replace the
                        // first two entries and the last two stay; a fifth item ends the loop.
                        if (count >= result.size()) break;
                        Value(item, result[count], at);
                    }
                    ++count;
                }
                if (error.empty()) out = std::move(result);
            } else {
                error = "the field '" + where + "' has no XML form";
            }
        }

        void Bad(const std::string& where, const char* expected, const std::string& text) {
            error = "'" + where + "' holds '" + text + "', not " + expected;
        }
        // Returns a string of its own, not a view, so the result does not depend on the node's
        // text.
        static std::string Trimmed(std::string_view text) {
            while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t' ||
                                     text.front() == '\r')) {
                text.remove_prefix(1);
            }
            while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t' ||
                                     text.back() == '\r')) {
                text.remove_suffix(1);
            }
            return std::string(text);
        }
    };
};

}  // namespace Vornay
