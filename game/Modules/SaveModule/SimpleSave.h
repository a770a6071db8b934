/*
 * Wraps a single value as a save object, so one setting can be stored without writing a class for
 * it.
 */
#pragma once
// Ready-made save objects holding one value.

#include <cstdint>
#include <string>

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

template <class T>
class SimpleSave : public ISaveObject {
public:
    // Value-initialised: a fresh object holds false, zero or empty text.
    T value{};

    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleIntSave = SimpleSave<int>;
using SimpleLongSave = SimpleSave<std::int64_t>;
using SimpleStringSave = SimpleSave<std::string>;

}  // namespace Vornay
