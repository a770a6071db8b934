/*
 * Builds type descriptions, spells them as .NET type names and compares them. The factories set
 * the fields their kind uses and leave the others at their defaults; TypeName and operator== read
 * back just those fields. ArrayOf derives an array's type from its element's, and for shapes that
 * have no kind of their own it puts the brackets into the class name, which is where IsArrayType
 * looks for them.
 */
#include "engine/storage/NrbfType.h"

namespace engine {

std::string_view NrbfPrimitiveTypeName(NrbfPrimitive primitive) {
    switch (primitive) {
        case NrbfPrimitive::Boolean: return "System.Boolean";
        case NrbfPrimitive::Byte: return "System.Byte";
        case NrbfPrimitive::Char: return "System.Char";
        case NrbfPrimitive::Decimal: return "System.Decimal";
        case NrbfPrimitive::Double: return "System.Double";
        case NrbfPrimitive::Int16: return "System.Int16";
        case NrbfPrimitive::Int32: return "System.Int32";
        case NrbfPrimitive::Int64: return "System.Int64";
        case NrbfPrimitive::SByte: return "System.SByte";
        case NrbfPrimitive::Single: return "System.Single";
        case NrbfPrimitive::TimeSpan: return "System.TimeSpan";
        case NrbfPrimitive::DateTime: return "System.DateTime";
        case NrbfPrimitive::UInt16: return "System.UInt16";
        case NrbfPrimitive::UInt32: return "System.UInt32";
        case NrbfPrimitive::UInt64: return "System.UInt64";
    }
    // Reached just for a value outside the enum, such as an unchecked byte cast to it.
    return "System.Object";
}

// The enum has no code 4, so 0, 4 and 17 upwards are refused. A byte has to pass here before it is
// cast to NrbfPrimitive.
bool NrbfIsKnownPrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

NrbfType NrbfType::Primitive(NrbfPrimitive primitive) {
    NrbfType type;
    type.kind = NrbfBinaryType::Primitive;
    type.primitive = primitive;
    return type;
}

NrbfType NrbfType::String() {
    NrbfType type;
    type.kind = NrbfBinaryType::String;
    return type;
}

NrbfType NrbfType::Object() { return NrbfType{}; }

NrbfType NrbfType::SystemClass(std::string className) {
    NrbfType type;
    type.kind = NrbfBinaryType::SystemClass;
    type.className = std::move(className);
    return type;
}

NrbfType NrbfType::Class(std::string className, std::string library) {
    NrbfType type;
    type.kind = NrbfBinaryType::Class;
    type.className = std::move(className);
    type.library = std::move(library);
    return type;
}

NrbfType NrbfType::ArrayOf(const NrbfType& element, int rank) {
    // A rank of 0 or less counts as 1. Without this, rank - 1 below would turn into a huge size_t
    // and the string constructor would throw.
    if (rank < 1) rank = 1;
    // One comma fewer than dimensions: rank 1 gives "[]", rank 3 gives "[,,]".
    const std::string suffix = "[" + std::string(static_cast<std::size_t>(rank - 1), ',') + "]";
    switch (element.kind) {
        case NrbfBinaryType::Primitive: {
            const NrbfPrimitive p = element.primitive;
            // These three have no PrimitiveArray form even at rank 1, so DateTime[] becomes the
            // SystemClass "System.DateTime[]".
            const bool structLike =
                p == NrbfPrimitive::DateTime || p == NrbfPrimitive::Decimal || p == NrbfPrimitive::TimeSpan;
            if (rank == 1 && !structLike) {
                NrbfType type;
                type.kind = NrbfBinaryType::PrimitiveArray;
                type.primitive = p;
                return type;
            }
            return SystemClass(std::string(NrbfPrimitiveTypeName(p)) + suffix);
        }
        case NrbfBinaryType::String:
            if (rank == 1) {
                NrbfType type;
                type.kind = NrbfBinaryType::StringArray;
                return type;
            }
            return SystemClass("System.String" + suffix);
        case NrbfBinaryType::Object:
            if (rank == 1) {
                NrbfType type;
                type.kind = NrbfBinaryType::ObjectArray;
                return type;
            }
            return SystemClass("System.Object" + suffix);
        // The array stays in its element's library, so a record that names it needs that library's
        // id.
        case NrbfBinaryType::Class: return Class(element.className + suffix, element.library);
        // Takes core classes and elements that are arrays themselves: a PrimitiveArray of Int32 is
        // spelled "System.Int32[]" and becomes the SystemClass "System.Int32[][]".
        default: return SystemClass(element.TypeName() + suffix);
    }
}

std::string NrbfType::TypeName() const {
    switch (kind) {
        case NrbfBinaryType::Primitive: return std::string(NrbfPrimitiveTypeName(primitive));
        case NrbfBinaryType::String: return "System.String";
        case NrbfBinaryType::Object: return "System.Object";
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class: return className;
        case NrbfBinaryType::ObjectArray: return "System.Object[]";
        case NrbfBinaryType::StringArray: return "System.String[]";
        case NrbfBinaryType::PrimitiveArray: return std::string(NrbfPrimitiveTypeName(primitive)) + "[]";
    }
    return "System.Object";
}

std::string NrbfType::AssemblyQualifiedName() const {
    // A library is filled in for the kind Class alone; the other kinds, arrays of primitives
    // included, belong to the core library.
    return TypeName() + ", " + (kind == NrbfBinaryType::Class ? library : std::string(kNrbfCoreLibrary));
}

bool NrbfType::IsArrayType() const {
    switch (kind) {
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
        case NrbfBinaryType::PrimitiveArray: return true;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class: {
            // "X[]" or "X[,]" (but not a generic "X`1[[...]]")
            if (className.size() < 3 || className.back() != ']') return false;
            // Steps back from the final bracket over the commas. In "System.Int32[,]" i goes from
            // 14 to 13 and finds '[' at 12. In a generic name that ends in "]]" the character
            // before the last bracket is ']', so the test fails.
            std::size_t i = className.size() - 1;
            while (i > 0 && className[i - 1] == ',') --i;
            return i > 0 && className[i - 1] == '[' && (i < 2 || className[i - 2] != '[');
        }
        default: return false;
    }
}

// Fields the kind does not use are ignored, so a leftover primitive or className cannot make two
// String types differ. The writer relies on this when it compares member layouts and the element
// types of arrays.
bool NrbfType::operator==(const NrbfType& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: return primitive == other.primitive;
        case NrbfBinaryType::SystemClass: return className == other.className;
        case NrbfBinaryType::Class: return className == other.className && library == other.library;
        default: return true;
    }
}

}  // namespace engine
