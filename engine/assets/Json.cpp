/*
 * Parses JSON text with a depth limit and reports where a fault lies. Parse runs the library's SAX
 * parser into BoundedBuilder, which passes events on to the library's DOM builder while keeping a
 * stack of open containers. That stack serves both the depth check and the path of a fault.
 * Failures come back as a discarded value and an optional JsonFault, not as an exception.
 */
#include "engine/assets/Json.h"

#include <vector>

namespace engine {

namespace {

// The document builder of the library, with the nesting bound and the field path kept on the way,
// so a fault names where it is.
template <class J>
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    using typename Base::number_float_t;
    using typename Base::number_integer_t;
    using typename Base::number_unsigned_t;
    using typename Base::string_t;

    // The false turns off exceptions in the library's builder, so errors arrive as a false result
    // from the callbacks.
    explicit BoundedBuilder(J& root) : Base(root, false) {}

    // The base call runs first as the argument, so the position moves on after the value has been
    // stored.
    bool null() { return Value(Base::null()); }
    bool boolean(bool v) { return Value(Base::boolean(v)); }
    bool number_integer(number_integer_t v) { return Value(Base::number_integer(v)); }
    bool number_unsigned(number_unsigned_t v) { return Value(Base::number_unsigned(v)); }
    bool number_float(number_float_t v, const string_t& s) { return Value(Base::number_float(v, s)); }
    bool string(string_t& v) { return Value(Base::string(v)); }
    // Open comes first: when it refuses the depth, the base is not called and false stops the
    // parse.
    bool start_object(std::size_t n) { return Open(false) && Base::start_object(n); }
    bool start_array(std::size_t n) { return Open(true) && Base::start_array(n); }
    bool key(string_t& k) {
        // A key arrives inside an object only, so there is a frame to hold it. It is copied before
        // the base receives the mutable string.
        frames_.back().key = k;
        return Base::key(k);
    }
    bool end_object() { return Close(Base::end_object()); }
    bool end_array() { return Close(Base::end_array()); }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        // Keeps the first fault, taking the path while the frames still show where it happened.
        if (fault_.problem.empty()) {
            fault_.path = Path();
            if (e.id == 406) {
                fault_.problem = "the number " + token + " is beyond the range of numbers";
            } else {
                fault_.problem = "malformed JSON at byte " + std::to_string(position) + ": " + e.what();
            }
        }
        return Base::parse_error(position, token, e);
    }

    [[nodiscard]] const JsonFault& fault() const { return fault_; }

private:
    struct Frame {
        bool array = false;
        std::size_t index = 0;
        std::string key;
    };

    bool Open(bool array) {
        // The stack size is the current depth, so kMaxJsonDepth nested containers are accepted and
        // the next one is refused.
        if (static_cast<int>(frames_.size()) >= kMaxJsonDepth) {
            fault_.path = Path();
            fault_.problem = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        frames_.push_back({array, 0, {}});
        return true;
    }
    bool Close(bool ok) {
        // The container's own frame goes first, so that Value then counts the whole container as
        // one finished value of its parent.
        frames_.pop_back();
        return Value(ok);
    }
    // A value of the innermost array or object is done: the next one has the next index or key.
    bool Value(bool ok) {
        if (!frames_.empty()) {
            if (frames_.back().array) ++frames_.back().index;
            else frames_.back().key.clear();
        }
        return ok;
    }
    // For {"rooms": [{"name": "a"}, {"name": 1e999}]} the frames hold the key rooms, index 1 and
    // the key name, giving "rooms[1].name". Between two fields the key is empty, so the path names
    // the object itself.
    [[nodiscard]] std::string Path() const {
        std::string p;
        for (const Frame& f : frames_) {
            if (f.array) {
                p += "[" + std::to_string(f.index) + "]";
            } else if (!f.key.empty()) {
                if (!p.empty()) p += ".";
                p += f.key;
            }
        }
        return p;
    }

    std::vector<Frame> frames_;
    JsonFault fault_;
};

// fault may be null when the caller needs no details. Callers must test the result with
// is_discarded() before using it.
template <class J>
J Parse(std::string_view text, JsonFault* fault) {
    J result;
    BoundedBuilder<J> builder(result);
    bool ok = false;
    try {
        ok = J::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        // Anything the library refuses on its own terms is a malformed text too.
        if (fault) *fault = {"", std::string("malformed JSON: ") + e.what()};
        return J(J::value_t::discarded);
    }
    if (!ok) {
        if (fault) *fault = builder.fault();
        return J(J::value_t::discarded);
    }
    return result;
}

}  // namespace

Json ParseJson(std::string_view text, JsonFault* fault) { return Parse<Json>(text, fault); }

nlohmann::json ParsePlainJson(std::string_view text, JsonFault* fault) { return Parse<nlohmann::json>(text, fault); }

// Compact text without added whitespace. The library's dump throws if a string is not valid UTF-8.
std::string JsonText(const Json& j) { return j.dump(); }

}  // namespace engine
