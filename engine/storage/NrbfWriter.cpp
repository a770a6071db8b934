/*
 * Serializes a graph into an NRBF byte stream, starting from one root value. Run writes the
 * header, then takes objects and arrays from a queue; each record writes its strings and in-place
 * value types directly, while other objects and arrays are written as references and queued when
 * first met. Ids, libraries and class layouts are kept for the whole run, because later records
 * refer back to earlier ones by id. The order of GetId calls decides the numbering, so moving one
 * changes the bytes. Anything that cannot be written throws WriteError, which Write turns into an
 * error text.
 */
#include "engine/storage/NrbfWriter.h"

#include <deque>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/storage/NrbfArray.h"
#include "engine/storage/NrbfFormat.h"
#include "engine/storage/NrbfObject.h"

namespace engine {

namespace {

using nrbf::ArrayShape;
using nrbf::Record;

// Its own type, so that Write catches the writer's refusals and nothing else.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounds the recursion between ObjectRecord and ValueRecord, and ends it when a value type
// contains itself. It equals the reader's default maxDepth.
constexpr int kMaxInlineDepth = 64;

std::string Describe(const NrbfValue& value) {
    switch (value.GetKind()) {
        case NrbfValue::Kind::Null: return "null";
        case NrbfValue::Kind::Primitive: return std::string(NrbfPrimitiveTypeName(value.PrimitiveType()));
        case NrbfValue::Kind::String: return "a string";
        case NrbfValue::Kind::Object: return "an object of " + value.AsObject()->className;
        case NrbfValue::Kind::Array: return "an array";
    }
    return "a value";
}

class Writer {
public:
    // Single use: the ids and the counter are not reset, and the output buffer is moved out at the
    // end.
    std::vector<std::uint8_t> Run(const NrbfValue& root) {
        const NrbfValue::Kind kind = root.GetKind();
        // Null and primitives are refused because they have no identity to take an id from, and
        // the header has to name a root id.
        if (kind != NrbfValue::Kind::Object && kind != NrbfValue::Kind::Array && kind != NrbfValue::Kind::String)
            throw WriteError("the root must be an object, an array or a string, not " + Describe(root));

        Byte(Record::SerializedStreamHeader);
        Int32(1);   // root id
        Int32(-1);  // no header object
        Int32(nrbf::kMajorVersion);
        Int32(nrbf::kMinorVersion);

        bool isNew = false;
        // Has to be the first lookup: the counter still stands at 1 then, which is the root id
        // already written in the header.
        const std::int32_t rootId = GetId(root.Identity(), isNew);
        if (kind == NrbfValue::Kind::String) {
            StringRecord(rootId, *root.AsString());
        } else {
            // A queue in place of recursion keeps long chains of references off the call stack.
            // Cycles end because an instance is queued only when its id is new.
            queue_.emplace_back(root, rootId);
            while (!queue_.empty()) {
                // Copied out, not bound by reference, since the entry is popped before its record
                // is written and writing may add to the queue.
                const auto [value, id] = queue_.front();
                queue_.pop_front();
                if (NrbfObject* object = value.AsObject())
                    ObjectRecord(*object, id, 0);
                else
                    ArrayRecord(*value.AsArray(), id);
            }
        }
        Byte(Record::MessageEnd);
        return std::move(out_);
    }

private:
    // Object ids as the formatter hands them out: one counter for objects, strings, libraries and
    // in-place value types. Every lookup of an instance other than the one looked up last moves
    // the counter on, even when the instance already has its id.
    std::int32_t GetId(const void* instance, bool& isNew) {
        if (instance == previous_) {
            isNew = false;
            return previousId_;
        }
        // Example: looking up A, B, A, C gives 1, 2, 1, 4. The second A finds its id but still
        // uses up 3. Counting only new instances would give C the id 3 and a different stream.
        auto [it, inserted] = ids_.try_emplace(instance, counter_);
        ++counter_;
        isNew = inserted;
        previous_ = instance;
        previousId_ = it->second;
        return it->second;
    }

    void RegisterLibrary(const std::string& name) {
        // An empty name means the core library, which gets no record and no id.
        if (name.empty()) return;
        auto [it, inserted] = libraries_.try_emplace(name, 0);
        if (!inserted) return;
        bool isNew = false;
        // The address of the map's own key serves as the library's identity. It stays valid
        // because unordered_map does not move its nodes when it grows.
        it->second = GetId(&it->first, isNew);
        Byte(Record::BinaryLibrary);
        Int32(it->second);
        String(name);
    }

    std::int32_t LibraryId(const std::string& name) const {
        auto it = libraries_.find(name);
        // Ids are given out only by RegisterLibrary, so ObjectRecord and ArrayRecord register the
        // libraries of their types before TypeInfo asks for them.
        if (it == libraries_.end()) throw WriteError("library '" + name + "' used before it was written");
        return it->second;
    }

    static const std::string& LibraryOf(const NrbfType& type) {
        static const std::string none;
        return type.kind == NrbfBinaryType::Class ? type.library : none;
    }

    // An array's library is that of its element type; strings, primitives and null need none.
    static const std::string& LibraryOf(const NrbfValue& value) {
        static const std::string none;
        if (const NrbfObject* object = value.AsObject()) return object->library;
        if (const NrbfArray* array = value.AsArray()) return LibraryOf(array->elementType);
        return none;
    }

    void ObjectRecord(const NrbfObject& object, std::int32_t id, int depth) {
        if (object.className.empty()) throw WriteError("an object has no class name");
        // The libraries a record needs are written before it: the object's own, then per member the
        // declared type's and the value's.
        RegisterLibrary(object.library);
        // Done before the first byte of the class record, because a library record written between
        // its fields would break it. For each member the type comes before the value, and that
        // order fixes the library ids.
        for (const NrbfMember& member : object.members) {
            RegisterLibrary(LibraryOf(member.type));
            RegisterLibrary(LibraryOf(member.value));
        }

        // The line feed keeps name and library apart, so "A" with "BC" and "AB" with "C" get
        // different keys. A nested call overwrites key_, so it must not be used once the member
        // values are being written.
        key_.assign(object.className).append(1, '\n').append(object.library);
        auto known = classes_.find(key_);
        if (known == classes_.end()) {
            // The first object of a class becomes its template: its id is what later ClassWithId
            // records point to. That id is negative if the class was first met as an in-place
            // value type.
            classes_.emplace(key_, ClassInfo{id, &object});
            Byte(object.IsSystemClass() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
            Int32(id);
            String(object.className);
            Int32(static_cast<std::int32_t>(object.members.size()));
            // Names, type bytes and type details are three separate runs in the record, so these
            // loops cannot be merged into one.
            for (const NrbfMember& member : object.members) String(member.name);
            for (const NrbfMember& member : object.members) Byte(static_cast<std::uint8_t>(member.type.kind));
            for (const NrbfMember& member : object.members) TypeInfo(member.type);
            if (!object.IsSystemClass()) Int32(LibraryId(object.library));
        } else {
            // A ClassWithId record carries no names or types. A reader applies those of the first
            // object, so a different member list would be misread.
            CheckSameLayout(*known->second.first, object);
            Byte(Record::ClassWithId);
            Int32(id);
            Int32(known->second.metadataId);
        }

        for (const NrbfMember& member : object.members) {
            // A declared primitive is written as bare bytes with no record byte in front. The kind
            // must match exactly, as a reader takes the width from the declaration: an Int16 in an
            // Int32 member would shift all that follows.
            if (member.type.kind == NrbfBinaryType::Primitive) {
                if (!member.value.IsPrimitive() || member.value.PrimitiveType() != member.type.primitive)
                    throw WriteError(object.className + "." + member.name + " is declared " +
                                     std::string(NrbfPrimitiveTypeName(member.type.primitive)) + " but holds " +
                                     Describe(member.value));
                Primitive(member.value);
            } else {
                ValueRecord(member.type, member.value, depth, object.className, member.name);
            }
        }
    }

    static void CheckSameLayout(const NrbfObject& first, const NrbfObject& other) {
        bool same = first.members.size() == other.members.size();
        for (std::size_t i = 0; same && i < first.members.size(); ++i)
            same = first.members[i].name == other.members[i].name && first.members[i].type == other.members[i].type;
        if (!same) throw WriteError("two objects of " + first.className + " have different member lists");
    }

    // Null fits all declared types that reach here, since ObjectRecord and ArrayRecord send
    // primitive ones elsewhere. For class types only the kind of value is checked, not its class
    // name, because the graph holds no inheritance to check against.
    static bool Fits(const NrbfType& declared, const NrbfValue& value) {
        using K = NrbfValue::Kind;
        const K kind = value.GetKind();
        if (kind == K::Null) return true;
        switch (declared.kind) {
            case NrbfBinaryType::String: return kind == K::String;
            case NrbfBinaryType::Object: return true;
            case NrbfBinaryType::SystemClass:
            case NrbfBinaryType::Class: return kind == K::Object || kind == K::Array || kind == K::Primitive;
            case NrbfBinaryType::ObjectArray:
                return kind == K::Array && value.AsArray()->elementType.kind == NrbfBinaryType::Object;
            case NrbfBinaryType::StringArray:
                return kind == K::Array && value.AsArray()->elementType.kind == NrbfBinaryType::String;
            case NrbfBinaryType::PrimitiveArray:
                return kind == K::Array && value.AsArray()->elementType == NrbfType::Primitive(declared.primitive);
            case NrbfBinaryType::Primitive: return false;
        }
        return false;
    }

    // `owner` and `member` name the place for errors only.
    void ValueRecord(const NrbfType& declared, const NrbfValue& value, int depth, std::string_view owner,
                     std::string_view member) {
        if (!Fits(declared, value))
            throw WriteError(std::string(owner) + "." + std::string(member) + " is declared " + declared.TypeName() +
                             " but holds " + Describe(value));
        bool isNew = false;
        switch (value.GetKind()) {
            case NrbfValue::Kind::Null: Byte(Record::ObjectNull); return;
            case NrbfValue::Kind::Primitive:
                // The declared type does not tell which primitive this is, so its code goes in
                // front of the payload.
                Byte(Record::MemberPrimitiveTyped);
                Byte(static_cast<std::uint8_t>(value.PrimitiveType()));
                Primitive(value);
                return;
            case NrbfValue::Kind::String: {
                const std::int32_t id = GetId(value.Identity(), isNew);
                // The text is written where it is first met; later uses of the same instance
                // become a reference to that id.
                if (isNew) {
                    StringRecord(id, *value.AsString());
                } else {
                    Byte(Record::MemberReference);
                    Int32(id);
                }
                return;
            }
            case NrbfValue::Kind::Object: {
                const NrbfObject& object = *value.AsObject();
                // Needs a declared class type. A value type held in a member declared Object is
                // written like any other object, as a reference with its record queued.
                const bool inPlace = object.isValueType && (declared.kind == NrbfBinaryType::Class ||
                                                            declared.kind == NrbfBinaryType::SystemClass);
                if (inPlace) {
                    if (depth >= kMaxInlineDepth)
                        throw WriteError(std::string(owner) + "." + std::string(member) + ": value types nested too deep");
                    // In-place values draw on the shared counter but take the negative: with the
                    // counter at 5 the id is -5 and the next new id is 6. They are not entered in
                    // ids_, so an instance held twice is written out in full twice.
                    const std::int32_t id = -counter_++;
                    ObjectRecord(object, id, depth + 1);
                    return;
                }
                [[fallthrough]];
            }
            case NrbfValue::Kind::Array: {
                const std::int32_t id = GetId(value.Identity(), isNew);
                // Only the reference goes here; the record follows when Run reaches it in the
                // queue, so references may point forward in the stream.
                if (isNew) queue_.emplace_back(value, id);
                Byte(Record::MemberReference);
                Int32(id);
                return;
            }
        }
    }

    void ArrayRecord(const NrbfArray& array, std::int32_t id) {
        const int rank = array.Rank();
        if (rank < 1) throw WriteError("an array has no dimensions");
        if (!array.lowerBounds.empty() && static_cast<int>(array.lowerBounds.size()) != rank)
            throw WriteError("an array's lower bounds do not match its rank");
        std::int64_t count = 1;
        // Checking after each factor keeps the product within 64 bits: it is at most INT32_MAX
        // before being multiplied by another int32. A length of 0 makes the count 0, and the array
        // must then hold no elements.
        for (std::int32_t length : array.lengths) {
            if (length < 0) throw WriteError("an array has a negative length");
            count *= length;
            if (count > INT32_MAX) throw WriteError("an array is too large");
        }
        // The stream gives only the lengths, so the elements must fill them exactly: lengths 2 and
        // 3 need 6. One too few or too many would put the records after it out of step.
        if (count != static_cast<std::int64_t>(array.elements.size()))
            throw WriteError("an array holds " + std::to_string(array.elements.size()) + " elements for " +
                             std::to_string(count) + " places");

        const NrbfType& element = array.elementType;
        RegisterLibrary(LibraryOf(element));
        const bool offset = array.HasLowerBounds();
        // The three compact array records have no room for a rank or lower bounds, so other
        // shapes, and arrays of classes or arrays, go to BinaryArray below.
        const bool single = rank == 1 && !offset;
        const auto length = static_cast<std::int32_t>(array.elements.size());

        if (single && element.kind == NrbfBinaryType::Primitive) {
            Byte(Record::ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            Byte(static_cast<std::uint8_t>(element.primitive));
            PrimitiveElements(array);
            return;
        }
        if (single && (element.kind == NrbfBinaryType::String || element.kind == NrbfBinaryType::Object)) {
            Byte(element.kind == NrbfBinaryType::String ? Record::ArraySingleString : Record::ArraySingleObject);
            Int32(id);
            Int32(length);
            Elements(array);
            return;
        }

        const bool jagged = element.IsArrayType();
        ArrayShape shape = ArrayShape::Single;
        // Jagged shapes exist for one dimension only. With more, the element type alone shows that
        // the elements are arrays.
        if (rank == 1)
            shape = jagged ? (offset ? ArrayShape::JaggedOffset : ArrayShape::Jagged)
                           : (offset ? ArrayShape::SingleOffset : ArrayShape::Single);
        else
            shape = offset ? ArrayShape::RectangularOffset : ArrayShape::Rectangular;
        Byte(Record::BinaryArray);
        Int32(id);
        Byte(static_cast<std::uint8_t>(shape));
        Int32(rank);
        for (std::int32_t n : array.lengths) Int32(n);
        // Lower bounds are present just for the offset shapes; the shape byte tells a reader
        // whether to expect them.
        if (offset)
            for (std::int32_t bound : array.lowerBounds) Int32(bound);
        Byte(static_cast<std::uint8_t>(element.kind));
        TypeInfo(element);
        // Primitive elements are packed without record bytes, as the element type has just been
        // written; the others need a record each or a null run.
        if (element.kind == NrbfBinaryType::Primitive)
            PrimitiveElements(array);
        else
            Elements(array);
    }

    void PrimitiveElements(const NrbfArray& array) {
        for (const NrbfValue& value : array.elements) {
            // A null element fails here too, because the packed form has no way to mark one.
            if (!value.IsPrimitive() || value.PrimitiveType() != array.elementType.primitive)
                throw WriteError("an array of " + array.elementType.TypeName() + " holds " + Describe(value));
            Primitive(value);
        }
    }

    // Elements as records; runs of nulls become one record, as the formatter writes them.
    void Elements(const NrbfArray& array) {
        std::int32_t nulls = 0;
        auto flush = [&] {
            // The 256 form counts in one byte, so it ends at 255; longer runs take a four-byte
            // count. A count of 0 writes nothing, so flush may be called before each element.
            if (nulls == 1) {
                Byte(Record::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                Byte(Record::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else if (nulls >= 256) {
                Byte(Record::ObjectNullMultiple);
                Int32(nulls);
            }
            nulls = 0;
        };
        for (const NrbfValue& value : array.elements) {
            if (value.IsNull()) {
                ++nulls;
                continue;
            }
            flush();
            // Depth starts again at 0: arrays are written from the queue, so no in-place value
            // encloses this one.
            ValueRecord(array.elementType, value, 0, "an array", "element");
        }
        // Writes the nulls at the end. For a, null, null, b, null the records are a, a run of 2, b
        // and a single null.
        flush();
    }

    // Details that follow the type bytes: a primitive code, a class name, or a name with a library
    // id. String, Object and their arrays add nothing, since the kind says it all.
    void TypeInfo(const NrbfType& type) {
        switch (type.kind) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitive)); break;
            case NrbfBinaryType::SystemClass:
                if (type.className.empty()) throw WriteError("a class type has no name");
                String(type.className);
                break;
            case NrbfBinaryType::Class:
                if (type.className.empty() || type.library.empty())
                    throw WriteError("a class type needs a name and a library");
                String(type.className);
                Int32(LibraryId(type.library));
                break;
            default: break;
        }
    }

    void StringRecord(std::int32_t id, const std::string& text) {
        Byte(Record::BinaryObjectString);
        Int32(id);
        String(text);
    }

    void Primitive(const NrbfValue& value) {
        const std::uint64_t bits = value.PrimitiveBits();
        switch (value.PrimitiveType()) {
            case NrbfPrimitive::Boolean:
            case NrbfPrimitive::Byte:
            case NrbfPrimitive::SByte: Byte(static_cast<std::uint8_t>(bits)); break;
            case NrbfPrimitive::Int16:
            case NrbfPrimitive::UInt16: Fixed(bits, 2); break;
            case NrbfPrimitive::Int32:
            case NrbfPrimitive::UInt32:
            case NrbfPrimitive::Single: Fixed(bits, 4); break;
            case NrbfPrimitive::Int64:
            case NrbfPrimitive::UInt64:
            case NrbfPrimitive::Double:
            case NrbfPrimitive::TimeSpan:
            case NrbfPrimitive::DateTime: Fixed(bits, 8); break;
            case NrbfPrimitive::Char: Char(static_cast<char16_t>(bits)); break;
            case NrbfPrimitive::Decimal: {
                const std::string* text = value.AsDecimal();
                // A decimal made with MakePrimitive or read from an empty text would leave a
                // reader nothing to parse.
                if (!text || text->empty()) throw WriteError("a decimal has no text");
                String(*text);
                break;
            }
        }
    }

    void Char(char16_t unit) {
        // Chars are stored as UTF-8, which has no encoding for a lone surrogate.
        if (unit >= 0xD800 && unit <= 0xDFFF) throw WriteError("a char holds half of a surrogate pair");
        if (unit < 0x80) {
            Byte(static_cast<std::uint8_t>(unit));
        } else if (unit < 0x800) {
            Byte(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
            Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
        } else {
            // Three bytes cover the rest of the 16-bit range: 0x20AC becomes E2 82 AC.
            Byte(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
            Byte(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
        }
    }

    void String(std::string_view text) {
        if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw WriteError("a string is too long");
        if (!nrbf::IsValidUtf8(text)) throw WriteError("a string is not valid UTF-8");
        // The length counts bytes, not characters, in groups of seven bits, lowest first, with the
        // top bit set while more follow: 300 is written as AC 02. The do loop makes an empty
        // string write its single 0 byte.
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length) part |= 0x80;
            out_.push_back(part);
        } while (length);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void Byte(Record record) { out_.push_back(static_cast<std::uint8_t>(record)); }
    void Byte(std::uint8_t value) { out_.push_back(value); }
    void Int32(std::int32_t value) { Fixed(static_cast<std::uint32_t>(value), 4); }
    void Fixed(std::uint64_t bits, int size) {
        // Lowest byte first by shifting, whatever the host's byte order: Int32(-1) gives four FF
        // bytes, and 0x12345678 gives 78 56 34 12.
        for (int i = 0; i < size; ++i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    struct ClassInfo {
        std::int32_t metadataId;
        // Points into the caller's graph, as the keys of ids_ do, so the graph must not change or
        // move during a run.
        const NrbfObject* first;
    };

    std::vector<std::uint8_t> out_;
    std::unordered_map<const void*, std::int32_t> ids_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::unordered_map<std::string, ClassInfo> classes_;
    std::string key_;  // reused to look classes up without an allocation per object
    std::deque<std::pair<NrbfValue, std::int32_t>> queue_;
    // The last instance looked up and its id. In-place value types advance the counter without
    // touching this pair.
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::int32_t counter_ = 1;
};

}  // namespace

NrbfWriteResult NrbfWriter::Write(const NrbfValue& root) {
    NrbfWriteResult result;
    try {
        // A new Writer per call starts the ids at 1 again. The bytes are assigned only after Run
        // returns, so a failed write leaves an error and no partial stream.
        Writer writer;
        result.bytes = writer.Run(root);
    } catch (const WriteError& error) {
        result.bytes.clear();
        result.error = std::string("NRBF write: ") + error.what();
    }
    return result;
}

}  // namespace engine
