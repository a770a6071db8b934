/*
 * Packs a graph value into a kind, a primitive tag, 64 payload bits and one pointer, and hands it
 * back only as the type it was made as. Numeric factories go through MakePrimitive, while strings,
 * objects, arrays and decimal texts keep just the address they are given, so the instance must
 * outlive the value. The typed reads never convert: AsInt64 on an Int32 is empty, even though the
 * number would fit.
 */
#include "engine/storage/NrbfValue.h"

#include <bit>

namespace engine {

namespace {
// The low 62 bits, which hold a DateTime's ticks; the two bits above them hold its kind.
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
}

NrbfValue NrbfValue::MakePrimitive(NrbfPrimitive primitive, std::uint64_t bits) {
    NrbfValue value;
    value.kind_ = Kind::Primitive;
    value.primitive_ = primitive;
    value.bits_ = bits;
    return value;
}

NrbfValue NrbfValue::Boolean(bool v) { return MakePrimitive(NrbfPrimitive::Boolean, v ? 1 : 0); }
NrbfValue NrbfValue::Byte(std::uint8_t v) { return MakePrimitive(NrbfPrimitive::Byte, v); }
// Signed values pass through the unsigned type of the same width, so the unused high bits stay
// zero: -1 is kept as 0xFF. Converting straight to 64 bits would extend the sign and change what
// PrimitiveBits returns.
NrbfValue NrbfValue::SByte(std::int8_t v) {
    return MakePrimitive(NrbfPrimitive::SByte, static_cast<std::uint8_t>(v));
}
NrbfValue NrbfValue::Char(char16_t v) { return MakePrimitive(NrbfPrimitive::Char, v); }
NrbfValue NrbfValue::Int16(std::int16_t v) {
    return MakePrimitive(NrbfPrimitive::Int16, static_cast<std::uint16_t>(v));
}
NrbfValue NrbfValue::UInt16(std::uint16_t v) { return MakePrimitive(NrbfPrimitive::UInt16, v); }
NrbfValue NrbfValue::Int32(std::int32_t v) {
    return MakePrimitive(NrbfPrimitive::Int32, static_cast<std::uint32_t>(v));
}
NrbfValue NrbfValue::UInt32(std::uint32_t v) { return MakePrimitive(NrbfPrimitive::UInt32, v); }
NrbfValue NrbfValue::Int64(std::int64_t v) {
    return MakePrimitive(NrbfPrimitive::Int64, static_cast<std::uint64_t>(v));
}
NrbfValue NrbfValue::UInt64(std::uint64_t v) { return MakePrimitive(NrbfPrimitive::UInt64, v); }
NrbfValue NrbfValue::Single(float v) { return MakePrimitive(NrbfPrimitive::Single, std::bit_cast<std::uint32_t>(v)); }
NrbfValue NrbfValue::Double(double v) { return MakePrimitive(NrbfPrimitive::Double, std::bit_cast<std::uint64_t>(v)); }
NrbfValue NrbfValue::TimeSpan(std::int64_t ticks) {
    return MakePrimitive(NrbfPrimitive::TimeSpan, static_cast<std::uint64_t>(ticks));
}
// Ticks are cut to 62 bits so that they cannot spill into the kind. Five ticks with Utc (1) give
// 0x4000000000000005.
NrbfValue NrbfValue::DateTime(std::int64_t ticks, NrbfDateTimeKind kind) {
    const std::uint64_t raw = (static_cast<std::uint64_t>(ticks) & kTicksMask) |
                              (static_cast<std::uint64_t>(kind) << 62);
    return MakePrimitive(NrbfPrimitive::DateTime, raw);
}
NrbfValue NrbfValue::DateTimeRaw(std::uint64_t raw) { return MakePrimitive(NrbfPrimitive::DateTime, raw); }

// The one primitive whose payload is the pointer; its bits stay 0. A null text gives a null value,
// not an empty decimal.
NrbfValue NrbfValue::Decimal(const std::string* text) {
    if (!text) return NrbfValue();
    NrbfValue value = MakePrimitive(NrbfPrimitive::Decimal, 0);
    value.pointer_ = text;
    return value;
}

// A null pointer gives a null value here and in Object and Array. A value of one of these three
// kinds therefore has a non-null pointer, and callers that have checked the kind may dereference
// it.
NrbfValue NrbfValue::String(const std::string* text) {
    NrbfValue value;
    if (!text) return value;
    value.kind_ = Kind::String;
    value.pointer_ = text;
    return value;
}

NrbfValue NrbfValue::Object(NrbfObject* object) {
    NrbfValue value;
    if (!object) return value;
    value.kind_ = Kind::Object;
    value.pointer_ = object;
    return value;
}

NrbfValue NrbfValue::Array(NrbfArray* array) {
    NrbfValue value;
    if (!array) return value;
    value.kind_ = Kind::Array;
    value.pointer_ = array;
    return value;
}

// The kind is tested before the tag because primitive_ is Int32 by default: without that test a
// null value would read as the Int32 0.
#define ENGINE_NRBF_AS(Name, Type, Prim, Expr)                                        \
    std::optional<Type> NrbfValue::As##Name() const {                                 \
        if (kind_ != Kind::Primitive || primitive_ != NrbfPrimitive::Prim) return {}; \
        return Expr;                                                                       \
    }

// Signed reads narrow to the unsigned type first and then reinterpret the sign, the reverse of the
// factories: 0xFF comes back from AsSByte as -1.
ENGINE_NRBF_AS(Boolean, bool, Boolean, bits_ != 0)
ENGINE_NRBF_AS(Byte, std::uint8_t, Byte, static_cast<std::uint8_t>(bits_))
ENGINE_NRBF_AS(SByte, std::int8_t, SByte, static_cast<std::int8_t>(static_cast<std::uint8_t>(bits_)))
ENGINE_NRBF_AS(Char, char16_t, Char, static_cast<char16_t>(bits_))
ENGINE_NRBF_AS(Int16, std::int16_t, Int16, static_cast<std::int16_t>(static_cast<std::uint16_t>(bits_)))
ENGINE_NRBF_AS(UInt16, std::uint16_t, UInt16, static_cast<std::uint16_t>(bits_))
ENGINE_NRBF_AS(Int32, std::int32_t, Int32, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits_)))
ENGINE_NRBF_AS(UInt32, std::uint32_t, UInt32, static_cast<std::uint32_t>(bits_))
ENGINE_NRBF_AS(Int64, std::int64_t, Int64, static_cast<std::int64_t>(bits_))
ENGINE_NRBF_AS(UInt64, std::uint64_t, UInt64, bits_)
ENGINE_NRBF_AS(Single, float, Single, std::bit_cast<float>(static_cast<std::uint32_t>(bits_)))
ENGINE_NRBF_AS(Double, double, Double, std::bit_cast<double>(bits_))
ENGINE_NRBF_AS(TimeSpanTicks, std::int64_t, TimeSpan, static_cast<std::int64_t>(bits_))
ENGINE_NRBF_AS(DateTimeTicks, std::int64_t, DateTime, static_cast<std::int64_t>(bits_ & kTicksMask))
ENGINE_NRBF_AS(DateTimeKind, NrbfDateTimeKind, DateTime, static_cast<NrbfDateTimeKind>(bits_ >> 62))

#undef ENGINE_NRBF_AS

const std::string* NrbfValue::AsDecimal() const {
    // The text is reachable only through here, since AsString tests for the kind String and a
    // decimal is a Primitive.
    if (kind_ != Kind::Primitive || primitive_ != NrbfPrimitive::Decimal) return nullptr;
    return static_cast<const std::string*>(pointer_);
}

const std::string* NrbfValue::AsString() const {
    return kind_ == Kind::String ? static_cast<const std::string*>(pointer_) : nullptr;
}

// The const_cast restores what the factory was given: Object and Array take non-const pointers,
// and only the shared field adds the const.
NrbfObject* NrbfValue::AsObject() const {
    return kind_ == Kind::Object ? static_cast<NrbfObject*>(const_cast<void*>(pointer_)) : nullptr;
}

NrbfArray* NrbfValue::AsArray() const {
    return kind_ == Kind::Array ? static_cast<NrbfArray*>(const_cast<void*>(pointer_)) : nullptr;
}

}  // namespace engine
