#pragma once
// Types as MS-NRBF records declare them: the binary type of a class member or of an array's
// elements, with the primitive kind or the class name (and library) that goes with it.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,  // a type of the core library, named without a library
    Class = 4,        // a type of another library
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The core library's full name, as generic arguments of core types name it.
inline constexpr std::string_view kNrbfCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The base library's name of a primitive ("System.Int32").
std::string_view NrbfPrimitiveTypeName(NrbfPrimitive primitive);
[[nodiscard]] bool NrbfIsKnownPrimitive(std::uint8_t code);

struct NrbfType {
    NrbfBinaryType kind = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;  // Primitive and PrimitiveArray
    std::string className;                           // SystemClass and Class: full type name
    std::string library;                             // Class: the library's full name

    static NrbfType Primitive(NrbfPrimitive primitive);
    static NrbfType String();
    static NrbfType Object();
    static NrbfType SystemClass(std::string className);
    static NrbfType Class(std::string className, std::string library);

    // The declared type of a field holding an array of `element` with `rank` dimensions, as the
    // formatter describes it: int[] is PrimitiveArray, string[] StringArray, object[] ObjectArray;
    // DateTime[], decimal[], TimeSpan[], multi-dimensional and jagged arrays are classes named
    // "System.Int32[,]", "System.Int32[][]"; arrays of a library's class are that library's
    // classes ("Game.Item[]").
    static NrbfType ArrayOf(const NrbfType& element, int rank = 1);

    // The full type name without library ("System.Int32", "Game.Item[]").
    [[nodiscard]] std::string TypeName() const;
    // The name with its library, as a generic argument spells it ("System.Int32, mscorlib, ...").
    [[nodiscard]] std::string AssemblyQualifiedName() const;
    // Whether values of this type are arrays (element type of a jagged array).
    [[nodiscard]] bool IsArrayType() const;

    bool operator==(const NrbfType& other) const;
};

}  // namespace engine
