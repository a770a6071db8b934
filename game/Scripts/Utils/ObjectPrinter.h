/*
 * Turns a record into text by passing a visitor to its Fields method, which calls the visitor once
 * per declared field. The visitor writes the name, then either descends into a nested record with
 * a deeper copy of itself or asks Value for a one-line form. The choice is made at compile time
 * from the field's type. All nested visitors append to the same string, so the lines come out in
 * declaration order.
 */
#pragma once
// A readable dump of a record's fields (its Fields declaration), for logs: one "name: value" line
// per field, nested records indented below their name down to a depth, "NULL" for what is missing.

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/NumberFormat.h"

namespace Vornay {

class ObjectPrinter {
public:
    static constexpr const char* kHeader = "<b>Variables:</b>";
    static constexpr const char* kNull = "NULL";

    // The record's own fields are printed at any maxDepth. A limit of 1 shows nested records as
    // "...", and 2 opens them one level.
    template <class T>
    static std::string Print(T& record, int maxDepth) {
        std::string out = kHeader;
        Visitor visitor{out, 0, maxDepth};
        record.Fields(visitor);
        return out;
    }

private:
    // A visitor that does nothing; it exists so that kHasFields can ask whether a type's Fields
    // accepts one.
    struct Probe {
        template <class F>
        void operator()(const char*, F&) {}
    };
    template <class T>
    static constexpr bool kHasFields = requires(T& t, Probe& p) { t.Fields(p); };
    template <class T>
    struct IsSequence : std::false_type {};
    template <class T, class A>
    struct IsSequence<std::vector<T, A>> : std::true_type {};
    template <class T, std::size_t N>
    struct IsSequence<std::array<T, N>> : std::true_type {};
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<engine::Ref<T>> : std::true_type {};

    // Refers to the caller's string without owning it, so it must not outlive the Print call.
    struct Visitor {
        std::string& out;
        int depth;
        int maxDepth;

        template <class F>
        void operator()(const char* name, F& field) {
            out += '\n';
            out.append(static_cast<std::size_t>(depth) * 4, ' ');
            out += name;
            out += ':';
            if constexpr (kHasFields<F>) {
                // The nested record would sit at depth + 1, so the limit is tested before
                // descending. This also ends the chain of nested calls.
                if (depth + 1 >= maxDepth) {
                    out += " ...";
                    return;
                }
                Visitor nested{out, depth + 1, maxDepth};
                field.Fields(nested);
            } else {
                out += ' ';
                out += Value(field);
            }
        }
    };

    // The branches are tried in order and only the matching one is compiled for F, so each may use
    // members that other types lack.
    template <class F>
    static std::string Value(F& value) {
        if constexpr (std::is_same_v<F, bool>) {
            return engine::ToString(value);
        } else if constexpr (std::is_enum_v<F>) {
            return engine::EnumToString(value);
        } else if constexpr (std::is_arithmetic_v<F>) {
            return engine::ToString(value);
        } else if constexpr (std::is_same_v<F, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            return value ? *value : std::string(kNull);
        } else if constexpr (IsSequence<F>::value) {
            std::string text = "[";
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0) text += ", ";
                // Records inside a list are not opened, whatever the depth: two of them print as
                // [{...}, {...}].
                if constexpr (kHasFields<typename F::value_type>) {
                    text += "{...}";
                } else {
                    text += Value(value[i]);
                }
            }
            return text + "]";
        } else if constexpr (IsRef<F>::value) {
            // The reference is resolved first, and one without a target prints as NULL. A target
            // type not derived from Object, such as an interface, needs the runtime cast to reach
            // a name, with "?" when that fails.
            const auto* target = value.Get();
            if (!target) return kNull;
            if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<decltype(target)>>>) {
                return target->name();
            } else {
                const auto* object = dynamic_cast<const engine::Object*>(target);
                return object ? object->name() : std::string("?");
            }
        } else if constexpr (std::is_pointer_v<F>) {
            if (!value) return kNull;
            // Only asset pointers are followed, to read their path; other non-null pointers are
            // not dereferenced.
            if constexpr (std::is_base_of_v<engine::Asset, std::remove_cv_t<std::remove_pointer_t<F>>>) {
                return value->assetPath().empty() ? std::string("(asset)") : value->assetPath();
            } else {
                return "(pointer)";
            }
        } else if constexpr (requires { value.persistentListeners().size(); }) {
            return "(" + std::to_string(value.persistentListeners().size()) + " listeners)";
        } else {
            // The condition depends on F, so it fails only when a field reaches this branch. A new
            // kind of field then stops the build until it gets a branch above.
            static_assert(sizeof(F) == 0, "field kind without a printed form");
        }
    }
};

}  // namespace Vornay
