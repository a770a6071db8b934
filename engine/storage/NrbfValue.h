#pragma once
// One value of an MS-NRBF object graph: null, a primitive, or a string, class object or array of
// an NrbfGraph. Strings, objects and arrays are referred to by identity: two members holding the
// same instance are written as one record and a reference, as the formatter does for one .NET
// object; equal texts in different instances are two records.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/NrbfType.h"

namespace engine {

class NrbfObject;
class NrbfArray;

// The kind bits a .NET DateTime keeps above its 62-bit tick count.
enum class NrbfDateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

class NrbfValue {
public:
    enum class Kind : std::uint8_t { Null, Primitive, String, Object, Array };

    NrbfValue() = default;  // null

    static NrbfValue Null() { return NrbfValue(); }
    static NrbfValue Boolean(bool value);
    static NrbfValue Byte(std::uint8_t value);
    static NrbfValue SByte(std::int8_t value);
    static NrbfValue Char(char16_t value);
    static NrbfValue Int16(std::int16_t value);
    static NrbfValue UInt16(std::uint16_t value);
    static NrbfValue Int32(std::int32_t value);
    static NrbfValue UInt32(std::uint32_t value);
    static NrbfValue Int64(std::int64_t value);
    static NrbfValue UInt64(std::uint64_t value);
    static NrbfValue Single(float value);
    static NrbfValue Double(double value);
    static NrbfValue TimeSpan(std::int64_t ticks);
    // Ticks of 100 ns since 0001-01-01; the kind goes into the two top bits as .NET stores it.
    static NrbfValue DateTime(std::int64_t ticks, NrbfDateTimeKind kind);
    static NrbfValue DateTimeRaw(std::uint64_t raw);
    // A decimal as the formatter writes it: its invariant text ("1.25"); kept in a graph.
    static NrbfValue Decimal(const std::string* text);
    static NrbfValue String(const std::string* text);
    static NrbfValue Object(NrbfObject* object);
    static NrbfValue Array(NrbfArray* array);

    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] bool IsNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool IsPrimitive() const { return kind_ == Kind::Primitive; }
    [[nodiscard]] NrbfPrimitive PrimitiveType() const { return primitive_; }
    // The raw little-endian payload of a primitive (float and double as their bits).
    [[nodiscard]] std::uint64_t PrimitiveBits() const { return bits_; }

    // Typed reads: empty unless the value is a primitive of exactly that kind.
    [[nodiscard]] std::optional<bool> AsBoolean() const;
    [[nodiscard]] std::optional<std::uint8_t> AsByte() const;
    [[nodiscard]] std::optional<std::int8_t> AsSByte() const;
    [[nodiscard]] std::optional<char16_t> AsChar() const;
    [[nodiscard]] std::optional<std::int16_t> AsInt16() const;
    [[nodiscard]] std::optional<std::uint16_t> AsUInt16() const;
    [[nodiscard]] std::optional<std::int32_t> AsInt32() const;
    [[nodiscard]] std::optional<std::uint32_t> AsUInt32() const;
    [[nodiscard]] std::optional<std::int64_t> AsInt64() const;
    [[nodiscard]] std::optional<std::uint64_t> AsUInt64() const;
    [[nodiscard]] std::optional<float> AsSingle() const;
    [[nodiscard]] std::optional<double> AsDouble() const;
    [[nodiscard]] std::optional<std::int64_t> AsTimeSpanTicks() const;
    [[nodiscard]] std::optional<std::int64_t> AsDateTimeTicks() const;
    [[nodiscard]] std::optional<NrbfDateTimeKind> AsDateTimeKind() const;
    [[nodiscard]] const std::string* AsDecimal() const;

    // Null unless the value is of that kind.
    [[nodiscard]] const std::string* AsString() const;
    [[nodiscard]] NrbfObject* AsObject() const;
    [[nodiscard]] NrbfArray* AsArray() const;

    // The instance a string, object or array value refers to (null for the others).
    [[nodiscard]] const void* Identity() const { return pointer_; }

private:
    static NrbfValue MakePrimitive(NrbfPrimitive primitive, std::uint64_t bits);

    Kind kind_ = Kind::Null;
    NrbfPrimitive primitive_ = NrbfPrimitive::Int32;
    std::uint64_t bits_ = 0;
    const void* pointer_ = nullptr;
};

}  // namespace engine
