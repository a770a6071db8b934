/*
 * A stateless set of static helpers. Vector and colour functions return changed copies, so the
 * result must be used, while the transform functions write to the object they are given. The
 * random selections shuffle a copy and leave the caller's list in order. Integer draws exclude
 * their upper end, which lets a collection's size serve directly as the limit. References and
 * pointers handed back point into the caller's container and last only as long as its elements
 * stay in place.
 */
#pragma once
// Small extension functions on vectors, transforms, colours, collections, strings and enumerations.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/StringUtil.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoInt.h"
#include "game/Scripts/Utils/ObjectPrinter.h"

namespace engine {
class Graphic;
class Transform;
}

namespace Vornay {

class CoreExtensions {
public:
    // ---- vectors
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector2 SetX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float y) { return {v.x, y}; }
    static engine::Vector3 AddToX(engine::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vector3 AddToY(engine::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vector3 AddToZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
    static engine::Vector2 AddToX(engine::Vector2 v, float x) { return {v.x + x, v.y}; }
    static engine::Vector2 AddToY(engine::Vector2 v, float y) { return {v.x, v.y + y}; }
    static engine::Vector3 MultX(engine::Vector3 v, float x) { return {v.x * x, v.y, v.z}; }
    static engine::Vector3 MultY(engine::Vector3 v, float y) { return {v.x, v.y * y, v.z}; }
    static engine::Vector3 MultZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z * z}; }
    static engine::Vector3 Mult(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Scale(a, b); }
    static engine::Vector3 AddFloat(engine::Vector3 v, float f) { return {v.x + f, v.y + f, v.z + f}; }
    // The vector's values are ignored; it only gives the call the same shape as the other vector
    // helpers.
    static engine::Vector3 SetAll(engine::Vector3, float f) { return {f, f, f}; }
    static engine::Vector3 ToVector3(float v) { return {v, v, v}; }
    static engine::Vector3 ToVector3(int v) { return ToVector3(static_cast<float>(v)); }
    static engine::Vector3 ToVector3(const engine::Vector2& v, float z = 0.0f) { return {v.x, v.y, z}; }
    static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
    // The vector's z lands in the result's y: (1, 5, 3) gives (1, 3).
    static engine::Vector2 xz(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector2 xy(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector3 xyz(const engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
    // A screen point to the world point `depth` in front of the main camera; zero without a camera.
    static engine::Vector3 ToWorldPosition(const engine::Vector2& screenPoint, float depth);

    // ---- colours
    static engine::Color SetAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
    // The argument's type picks the scale. An integer or byte counts from 0 to 255, while a float
    // is stored as it is, so 1 gives an alpha of 1/255 and 1.0f gives full opacity.
    static engine::Color SetAlpha(engine::Color c, int a) { return {c.r, c.g, c.b, static_cast<float>(a) / 255.0f}; }
    static engine::Color SetAlpha(engine::Color c, unsigned char a) {
        return {c.r, c.g, c.b, static_cast<float>(a) / 255.0f};
    }
    // Sets the alpha of the UI graphic's colour.
    static void SetAlpha(engine::Graphic* graphic, float a);
    // "#RRGGBB" of the 0-255 channels.
    static std::string ToHex(const engine::Color& c);

    // ---- transforms
    static engine::Transform* ResetLocal(engine::Transform* t);
    static engine::Transform* ResetGlobal(engine::Transform* t);
    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void SetPositionZ(engine::Transform* t, float z);
    static void FlipX(engine::Transform* t);
    static void FlipY(engine::Transform* t);

    // ---- positions
    // A whole number of degrees in 0..359 and a distance in [minRadius, maxRadius], around p.
    static engine::Vector3 GetRandomPositionAroundObject(const engine::Vector3& p, float minRadius, float maxRadius);
    // Equal bounds fix the distance, leaving only the angle to chance.
    static engine::Vector3 GetRandomPositionAroundObject(const engine::Vector3& p, float radius) {
        return GetRandomPositionAroundObject(p, radius, radius);
    }
    static engine::Vector3 GetRandomPosition(const engine::Bounds& bounds);
    static engine::Vector3 GetRandomPosition(const engine::Bounds& bounds, const engine::Quaternion& rotation,
                                             const engine::Vector3& offset);

    // ---- collections
    template <class C>
    static bool IsNullOrEmpty(const C* c) {
        // The null test must come first, as it guards the call to empty().
        return c == nullptr || c->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& c) {
        return c.empty();
    }
    template <class C>
    static bool IsInRange(const C& c, int index) {
        // The sign is tested before the conversion to an unsigned type. With three elements, 0 to
        // 2 pass while -1 and 3 fail.
        return index >= 0 && static_cast<std::size_t>(index) < c.size();
    }
    // Needs a non-empty collection.
    template <class C>
    static auto& GetRandomItem(C& c) {
        return c[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(c.size())))];
    }
    template <class C>
    static auto& GetByIndexOrRandom(C& c, int index) {
        // An index out of range falls back to a random element, so the collection must not be
        // empty in that case.
        return IsInRange(c, index) ? c[static_cast<std::size_t>(index)] : GetRandomItem(c);
    }
    template <class T>
    static void Shuffle(std::vector<T>& v) {
        // Walks down from the end, fixing one position per step. Lists of zero or one element skip
        // the loop.
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
            // The limit is i + 1 so that j can equal i; an element must be able to stay where it
            // is for all orders to be equally likely.
            const int j = engine::Random::Range(0, i + 1);
            std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
        }
    }
    // `count` distinct elements in random order (all of them when count exceeds the size).
    template <class T>
    static std::vector<T> GetUniqueRandomObjects(const std::vector<T>& v, int count) {
        std::vector<T> copy = v;
        Shuffle(copy);
        // Cutting the shuffled copy cannot repeat a position, though equal values in the source
        // may both appear. A negative count leaves the whole shuffled list.
        if (count >= 0 && static_cast<std::size_t>(count) < copy.size()) copy.resize(static_cast<std::size_t>(count));
        return copy;
    }
    static std::vector<int> GetUniqueRandomObjectIDs(int size, int count);
    template <class T, class P>
    static std::optional<T> FindRandomOrder(const std::vector<T>& v, P predicate) {
        // Shuffling first tests each element at most once, so the search ends even when nothing
        // matches. The match is returned by value because the copy dies with the call.
        std::vector<T> copy = v;
        Shuffle(copy);
        for (const T& t : copy) {
            if (predicate(t)) return t;
        }
        return std::nullopt;
    }
    template <class T>
    static bool ArraysEqual(const std::vector<T>& a, const std::vector<T>& b) {
        // Order counts: {1, 2} and {2, 1} are not equal.
        return a == b;
    }
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& v, int index, int length) {
        // The start is clamped into the list and the end is then cut at its size. Five elements
        // with index 3 and length 4 give the last two; index -2 with length 3 gives the first
        // three.
        const auto begin = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v.size())));
        const auto end = std::min(v.size(), begin + static_cast<std::size_t>(std::max(0, length)));
        return std::vector<T>(v.begin() + static_cast<std::ptrdiff_t>(begin), v.begin() + static_cast<std::ptrdiff_t>(end));
    }
    template <class C>
    static bool IsLast(const C& c, int index) {
        // Without the empty test, size() - 1 would wrap around and index -1 would count as last.
        return !c.empty() && static_cast<std::size_t>(index) == c.size() - 1;
    }
    template <class T>
    static void DropLast(std::vector<T>& v) {
        // pop_back on an empty vector is undefined, so an empty list is left alone.
        if (!v.empty()) v.pop_back();
    }
    template <class C>
    static auto Sum(const C& c) {
        // Value-initialised, so numbers start at zero and an empty collection sums to zero.
        typename C::value_type total{};
        for (const auto& e : c) total += e;
        return total;
    }
    template <class C, class F>
    static auto Sum(const C& c, F selector) {
        // The total has the selector's result type, not the element type, so summing a float
        // member of a record stays in float.
        decltype(selector(*c.begin())) total{};
        for (const auto& e : c) total += selector(e);
        return total;
    }
    template <class C, class T>
    static bool Has(const C& c, const T& value) {
        return std::find(c.begin(), c.end(), value) != c.end();
    }
    template <class C>
    static C MakeCopy(const C& c) {
        return c;
    }
    template <class C>
    static void Sort(C& c) {
        // Stable: equal elements keep their relative order.
        std::stable_sort(c.begin(), c.end());
    }
    template <class C>
    static void SortRevese(C& c) {
        // Swapping the operands gives descending order and still keeps equal elements in their
        // original order, which reversing a sorted list would not.
        std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return b < a; });
    }
    // Removes the first element equal to `value`; false when there is none.
    template <class T, class U>
    static bool Remove(std::vector<T>& v, const U& value) {
        const auto it = std::find(v.begin(), v.end(), value);
        if (it == v.end()) return false;
        // The later elements move down one place, so the order is kept but indices and iterators
        // past this point change.
        v.erase(it);
        return true;
    }
    template <class C, class F>
    static void ForEach(C& c, F action) {
        for (auto& e : c) action(e);
    }
    // The first element the predicate accepts; null when none does.
    template <class C, class P>
    static auto Find(C& c, P predicate) -> decltype(&*c.begin()) {
        for (auto& e : c) {
            // The address is of the element itself, so the caller can modify it. Growing or
            // erasing from the container can leave the pointer dangling.
            if (predicate(e)) return &e;
        }
        return nullptr;
    }
    // -1 when absent.
    template <class C, class T>
    static int IndexOf(const C& c, const T& value) {
        int i = 0;
        for (const auto& e : c) {
            if (e == value) return i;
            ++i;
        }
        return -1;
    }
    // The elements' texts separated by ", ".
    template <class C>
    static std::string Display(const C& c) {
        return Display(c, [](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            // Enumerations are written by name, anything a string can be built from is taken as it
            // is, and the rest goes through the engine's conversion. The tests are made at compile
            // time, so a branch that does not fit the element type is never compiled.
            if constexpr (std::is_enum_v<E>) {
                return engine::EnumToString(e);
            } else if constexpr (std::is_constructible_v<std::string, const E&>) {
                return std::string(e);
            } else {
                return engine::ToString(e);
            }
        });
    }
    template <class C, class F>
    static std::string Display(const C& c, F toText) {
        std::string out;
        for (const auto& e : c) {
            if (!out.empty()) out += ", ";
            out += toText(e);
        }
        return out;
    }
    template <class T, class P>
    static std::vector<T> Filter(const std::vector<T>& v, P predicate) {
        std::vector<T> out;
        for (const T& e : v) {
            if (predicate(e)) out.push_back(e);
        }
        return out;
    }
    // Needs a non-empty collection.
    template <class C>
    static auto& Last(C& c) {
        return c[c.size() - 1];
    }
    template <class K, class V, class M>
    static void AddOrAdjust(M& map, const K& key, const V& value) {
        auto it = map.find(key);
        if (it == map.end()) {
            // A new key starts at the value itself: adding 5 and then 3 under one key stores 5,
            // then 8.
            map.emplace(key, value);
        } else {
            it->second += value;
        }
    }
    template <class K, class V, class M>
    static void AddOrSet(M& map, const K& key, const V& value) {
        // The subscript creates a missing entry before assigning, so the mapped type needs a
        // default constructor.
        map[key] = value;
    }
    template <class M, class F>
    static void ForEachKey(const M& map, F action) {
        for (const auto& [key, value] : map) action(key);
    }
    template <class M, class F>
    static void ForEachValue(M& map, F action) {
        // The map is taken by mutable reference so that the action can change the values in place.
        for (auto& [key, value] : map) action(value);
    }

    // ---- objects
    template <class T>
    static T* GetOrSetComponent(engine::GameObject* go) {
        // Looking first means repeated calls do not stack up components. The object must not be
        // null.
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }

    // A "Variables:" dump of the record's fields, nested records down to `maxDepth` levels.
    template <class T>
    static std::string ObjectToString(T& record, int maxDepth = 2) {
        return ObjectPrinter::Print(record, maxDepth);
    }

    // ---- strings
    // A blank between a lower-case letter and the upper-case letter after it: "MainMenu" -> "Main Menu".
    static std::string AddSpaces(std::string_view text);
    // The text between the first "[" and the next "]"; empty when there is none.
    static std::string FindStringInsideBrackets(std::string_view text);

    // ---- enumerations
    // An empty or unknown text gives the default. Only enumerations are accepted, at compile time
    // or, for the run-time form, with "T must be an enumerated type".
    template <class T>
    static T ToEnum(std::string_view text, bool ignoreCase, T defaultValue) {
        // Decided at compile time: for any other type only the throw is compiled, so the casts
        // below never see it.
        if constexpr (!std::is_enum_v<T>) {
            throw std::invalid_argument("T must be an enumerated type");
        } else {
            if (text.empty()) return defaultValue;
            // An enumeration without a name table skips the lookup and can be read only from a
            // number.
            if constexpr (engine::NamedEnum<T>) {
                for (const auto& e : engine::MetaOf<T>().entries) {
                    // Both sides are lowered when case is ignored, so "mainmenu" finds "MainMenu";
                    // otherwise the match is exact.
                    const bool same = ignoreCase ? engine::ToLowerInvariant(e.name) == engine::ToLowerInvariant(text)
                                                 : e.name == text;
                    if (same) return static_cast<T>(e.value);
                }
            }
            // Tried only after the names. The number is converted directly and is not checked
            // against the entries.
            if (auto n = engine::TryParseInt64(text)) return static_cast<T>(*n);
            return defaultValue;
        }
    }

    // Draws that take a pair as their limits, passing the first value as the lower end and the
    // second as the upper.
    class ExtendedRandom {
    public:
        // An integer draw from {0, 1}, true on 0.
        static bool TrueFalse() { return engine::Random::Range(0, 2) == 0; }
        // The upper end is excluded, unlike DuoInt::Random.
        static int Range(const DuoInt& d) { return engine::Random::Range(d.firstValue, d.secondValue); }
        static float Range(const DuoFloat& d) { return engine::Random::Range(d.firstValue, d.secondValue); }
    };
};

}  // namespace Vornay
