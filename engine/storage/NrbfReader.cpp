/*
 * Decodes a byte span holding one MS-NRBF stream into an NrbfGraph and its root value. Read builds
 * a Reader, whose Run checks the header and then takes top-level records up to the end record.
 * Class and array records read their contents through Value and Primitive, which recurse for
 * structs written in place. Strings, arrays and top-level objects are registered by id, while
 * references are queued as fixups and filled in by Resolve at the end, so they may point forward
 * or form cycles. Malformed or over-limit data raises a ReadError, which Read turns into an empty
 * graph and an error text.
 */
#include "engine/storage/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/storage/NrbfFormat.h"

namespace engine {

namespace {

using nrbf::ArrayShape;
using nrbf::Record;

// Thrown from any depth of the parser and caught in NrbfReader::Read, so the parsing methods can
// return plain values without handing errors upwards.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Used for error messages. The switch has no default, so a byte that matches no case reaches the
// numeric form: 200 gives "unknown record type 200".
std::string RecordName(std::uint8_t type) {
    switch (static_cast<Record>(type)) {
        case Record::SerializedStreamHeader: return "SerializedStreamHeader";
        case Record::ClassWithId: return "ClassWithId";
        case Record::SystemClassWithMembers: return "SystemClassWithMembers";
        case Record::ClassWithMembers: return "ClassWithMembers";
        case Record::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
        case Record::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
        case Record::BinaryObjectString: return "BinaryObjectString";
        case Record::BinaryArray: return "BinaryArray";
        case Record::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
        case Record::MemberReference: return "MemberReference";
        case Record::ObjectNull: return "ObjectNull";
        case Record::MessageEnd: return "MessageEnd";
        case Record::BinaryLibrary: return "BinaryLibrary";
        case Record::ObjectNullMultiple256: return "ObjectNullMultiple256";
        case Record::ObjectNullMultiple: return "ObjectNullMultiple";
        case Record::ArraySinglePrimitive: return "ArraySinglePrimitive";
        case Record::ArraySingleObject: return "ArraySingleObject";
        case Record::ArraySingleString: return "ArraySingleString";
        case Record::MethodCall: return "MethodCall";
        case Record::MethodReturn: return "MethodReturn";
    }
    return "unknown record type " + std::to_string(type);
}

// Byte width of a primitive in the stream (chars and decimals are variable: their minimum).
std::size_t MinimumSize(NrbfPrimitive primitive) {
    switch (primitive) {
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16: return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single: return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime: return 8;
        // The shortest decimal is a length byte followed by a single digit.
        case NrbfPrimitive::Decimal: return 2;
        default: return 1;
    }
}

// "Game.Item[][]" -> "Game.Item": the class whose objects an array holds.
std::string_view ElementClassName(std::string_view name) {
    // Each turn strips one trailing rank specifier: "Game.Item[,][]" loses "[]", then "[,]".
    // Brackets that hold anything but commas are a generic type's arguments, so a name ending in
    // "]]" comes back whole.
    for (;;) {
        if (name.size() < 2 || name.back() != ']') return name;
        std::size_t i = name.size() - 1;
        while (i > 0 && name[i - 1] == ',') --i;
        if (i == 0 || name[i - 1] != '[' || (i >= 2 && name[i - 2] == '[')) return name;
        name = name.substr(0, i - 1);
    }
}

class Reader {
public:
    // The reader keeps references to `options` and `graph`, so both must outlive it.
    Reader(std::span<const std::uint8_t> data, const NrbfReadOptions& options, NrbfGraph& graph)
        : data_(data), options_(options), graph_(graph),
          allowed_(options.allowedClasses.begin(), options.allowedClasses.end()) {
        // Sized for a file as the formatter writes it (a record per few dozen bytes), so that a
        // usual save is read without regrowing them.
        const std::size_t records = std::min<std::size_t>(data.size() / 32 + 16, std::size_t{1} << 16);
        // The caps count here because Run has not yet compared the size with maxInputBytes. An
        // input of 3200 bytes reserves 116 entries, and a huge one no more than 65536.
        dense_.reserve(records);
        fixups_.reserve(records);
        graph_.ReserveMemberStorage(std::min<std::size_t>(data.size() * 4, std::size_t{1} << 20));
    }

    // Meant to run once per reader, since the position and the tables are never reset. References
    // wait until the end record has been read, because a record may name an id that comes later in
    // the stream.
    NrbfValue Run() {
        if (data_.size() > options_.maxInputBytes)
            throw ReadError("the data is " + std::to_string(data_.size()) + " bytes, more than the limit of " +
                            std::to_string(options_.maxInputBytes));
        if (U8() != static_cast<std::uint8_t>(Record::SerializedStreamHeader))
            Fail("the data does not start with a stream header");
        const std::int32_t rootId = I32();
        const std::int32_t headerId = I32();
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        if (headerId != -1) Fail("header objects are not supported");
        // Register refuses id 0, so such a root could not be found later.
        if (rootId == 0) Fail("the stream header names no root object");

        for (;;) {
            // Remembered so that an error names the record's type byte and not the byte after it.
            const std::size_t at = pos_;
            const std::uint8_t type = U8();
            switch (static_cast<Record>(type)) {
                case Record::MessageEnd: goto done;
                case Record::BinaryLibrary: Library(); break;
                // Top-level class records start at depth 0 and are registered under their id,
                // which is how references reach them.
                case Record::ClassWithId:
                case Record::SystemClassWithMembersAndTypes:
                case Record::ClassWithMembersAndTypes: ClassRecord(type, 0, false); break;
                case Record::BinaryObjectString: StringRecord(); break;
                case Record::BinaryArray:
                case Record::ArraySinglePrimitive:
                case Record::ArraySingleObject:
                case Record::ArraySingleString: ArrayRecord(type); break;
                default: Unexpected(type, at, "at the top level");
            }
        }
    done:
        // The end record has to be the last byte, so one span holds exactly one stream.
        if (pos_ != data_.size()) Fail(std::to_string(data_.size() - pos_) + " bytes follow the end record");
        Resolve();
        // The root may be any registered value: an object, an array or a string. It is returned by
        // value because the table it sits in goes away with the reader.
        const NrbfValue* root = Entity(rootId);
        if (!root) Fail("the root object " + std::to_string(rootId) + " is missing");
        return *root;
    }

private:
    // What a reference may turn out to be, derived from the declared type of its slot and tested
    // in Resolve once the target is known.
    enum class Expect : std::uint8_t { Any, String, Array, ObjectOrArray };

    // A reference still to be filled in. `slot` points into an object's members or an array's
    // elements, so that storage must not move before Resolve has run. `offset` is the place of the
    // reference's type byte, for error messages.
    struct Fixup {
        NrbfValue* slot;
        std::int32_t id;
        Expect expect;
        std::size_t offset;
    };

    // A class record: its texts are shared by every object read from it.
    struct ClassMeta {
        NrbfName className;
        NrbfName library;
        // `names` and `types` run in parallel: names[i] is declared with types[i].
        std::vector<NrbfName> names;
        std::vector<NrbfType> types;
    };

    // The message carries the current `pos_`, so a caller that wants to point at an earlier byte
    // sets `pos_` first.
    [[noreturn]] void Fail(const std::string& message) const {
        throw ReadError(message + " (offset " + std::to_string(pos_) + ")");
    }

    [[noreturn]] void Unexpected(std::uint8_t type, std::size_t at, const char* where) {
        pos_ = at;
        const Record record = static_cast<Record>(type);
        // These two kinds get their own messages because they are real NRBF records that this
        // reader does not take, unlike a record that merely stands in the wrong place.
        if (record == Record::SystemClassWithMembers || record == Record::ClassWithMembers)
            Fail("class records without member types (" + RecordName(type) + ") are not supported");
        if (record == Record::MethodCall || record == Record::MethodReturn)
            Fail("remoting records (" + RecordName(type) + ") are not allowed");
        Fail(RecordName(type) + " record is not expected " + where);
    }

    // `pos_` never passes the end, so the subtraction cannot wrap, whereas `pos_ + n` could for a
    // very large n.
    void Need(std::size_t n) const {
        if (data_.size() - pos_ < n) Fail("the data ends early");
    }
    std::uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    // Little-endian, put together byte by byte so that the host's byte order does not matter: 2C
    // 01 00 00 gives 0x012C, which is 300. `size` may be at most 8.
    std::uint64_t Fixed(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
        pos_ += static_cast<std::size_t>(size);
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(4))); }

    // The length comes first, in groups of seven bits with the lowest group leading; a set high
    // bit means another byte follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300 bytes of text.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a string length is malformed");
            const std::uint8_t part = U8();
            // The fifth byte supplies bits 28 to 30 only. Larger values would leave the positive
            // 32-bit range, and the limit also rules out a continuation bit.
            if (shift == 28 && part > 0x07) Fail("a string length is malformed");
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
        }
        if (length > options_.maxStringBytes)
            Fail("a string of " + std::to_string(length) + " bytes is longer than the limit");
        // Has to come before the string is built, which reads straight from the raw pointer.
        // `pos_` moves on only after the UTF-8 test, so that error names the start of the text.
        Need(length);
        std::string text(reinterpret_cast<const char*>(data_.data() + pos_), length);
        if (!nrbf::IsValidUtf8(text)) Fail("a string is not valid UTF-8");
        pos_ += length;
        return text;
    }

    // Charges n values to one budget for the whole stream, before the caller allocates them.
    // Subtracting keeps the sum from wrapping: with a limit of 100 and 90 used, a request for 20
    // fails because 90 > 80.
    void Spend(std::size_t n) {
        if (n > options_.maxValues || used_ > options_.maxValues - n) Fail("the graph holds more values than the limit");
        used_ += n;
    }

    // Ids the formatter gives out (counting up from 1) are kept in a table indexed by id, which
    // grows with the number of records read; any other id goes to a map. Registered values are
    // never null, so a null entry is a free one.
    bool Dense(std::int32_t id) const {
        // With nothing registered, ids up to 1024 are dense; after 100 registrations the bound is
        // 1424. Tying it to the count keeps one huge id from blowing up the table.
        return id > 0 && static_cast<std::size_t>(id) <= 4 * (registered_ + 256);
    }

    void Register(std::int32_t id, NrbfValue value) {
        if (id == 0) Fail("an object has id 0");
        if (Dense(id)) {
            const auto index = static_cast<std::size_t>(id);
            if (index >= dense_.size()) dense_.resize(std::max(index + 1, dense_.size() * 2));
            // The bound rises as records arrive, so an id may already sit in the map when it
            // becomes dense. Id 1100 goes to the map if it comes first, but counts as dense once
            // 19 values are registered. Without the second test a duplicate would slip through.
            if (!dense_[index].IsNull() || (!entities_.empty() && entities_.count(id)))
                Fail("object id " + std::to_string(id) + " appears twice");
            dense_[index] = value;
        } else if (!entities_.emplace(id, value).second) {
            Fail("object id " + std::to_string(id) + " appears twice");
        }
        ++registered_;
    }

    // Looks in both places, as an id stays wherever it was first put. Gives null for an unknown
    // id. The pointer is good only until the next Register, which may move the table.
    const NrbfValue* Entity(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < dense_.size() && !dense_[static_cast<std::size_t>(id)].IsNull())
            return &dense_[static_cast<std::size_t>(id)];
        auto it = entities_.find(id);
        return it == entities_.end() ? nullptr : &it->second;
    }

    // An exact match on the full name; with an empty list of allowed classes, every class is
    // refused.
    void CheckAllowed(std::string_view className) {
        if (!allowed_.contains(className))
            Fail("class '" + std::string(className) + "' is not expected in this file");
    }

    // Libraries have a table of their own, so a library and an object may carry the same number
    // without clashing.
    void Library() {
        const std::int32_t id = I32();
        std::string name = Text();
        if (name.empty()) Fail("a library has no name");
        if (!libraries_.emplace(id, std::move(name)).second) Fail("library id " + std::to_string(id) + " appears twice");
    }

    // The reference stays valid while more libraries are added, since an unordered_map does not
    // move its entries.
    const std::string& LibraryName(std::int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("library " + std::to_string(id) + " is used before it is defined");
        return it->second;
    }

    NrbfPrimitive PrimitiveCode() {
        const std::uint8_t code = U8();
        if (!NrbfIsKnownPrimitive(code)) Fail("unknown primitive type " + std::to_string(code));
        return static_cast<NrbfPrimitive>(code);
    }

    // Reads what follows a kind byte: a type code for primitives and their arrays, a name for a
    // system class, a name and a library id for other classes, and nothing for the remaining
    // kinds. The range check comes first so that the cast yields a known kind.
    NrbfType TypeInfo(std::uint8_t binaryType) {
        if (binaryType > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail("unknown binary type " + std::to_string(binaryType));
        NrbfType type;
        type.kind = static_cast<NrbfBinaryType>(binaryType);
        switch (type.kind) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: type.primitive = PrimitiveCode(); break;
            case NrbfBinaryType::SystemClass:
                type.className = Text();
                if (type.className.empty()) Fail("a class type has no name");
                break;
            case NrbfBinaryType::Class:
                type.className = Text();
                if (type.className.empty()) Fail("a class type has no name");
                type.library = LibraryName(I32());
                break;
            default: break;
        }
        return type;
    }

    // Reads a class record whose type byte has been consumed. With `inPlace` set the object is a
    // struct inside its holder: its id is not registered, so no reference can reach it, yet its
    // class description is still stored under that id for later ClassWithId records.
    NrbfObject* ClassRecord(std::uint8_t recordType, int depth, bool inPlace) {
        // Structs in place recurse through Value back into this method, so this limit bounds the
        // call stack.
        if (depth > options_.maxDepth) Fail("value types are nested deeper than the limit");
        const std::int32_t id = I32();
        const ClassMeta* meta = nullptr;
        if (static_cast<Record>(recordType) == Record::ClassWithId) {
            const std::int32_t metadataId = I32();
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end()) Fail("class record " + std::to_string(metadataId) + " is not defined yet");
            // The pointer is used while members are read, and nested records may add to
            // `metadata_` meanwhile. That is fine because an unordered_map keeps its entries in
            // place even when it rehashes.
            meta = &it->second;
        } else {
            ClassMeta fresh;
            fresh.className = Text();
            if (fresh.className.empty()) Fail("a class has no name");
            const std::int32_t count = I32();
            if (count < 0 || count > options_.maxMembers)
                Fail("class '" + fresh.className + "' has " + std::to_string(count) + " members");
            // The count comes from the data, so it is checked and charged before room is reserved
            // for it.
            Spend(static_cast<std::size_t>(count));
            fresh.names.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) fresh.names.push_back(Text());
            // The stream holds all the names, then all the kind bytes, then the extra type
            // details, so the kinds must be collected before TypeInfo can read on.
            std::vector<std::uint8_t> kinds(static_cast<std::size_t>(count));
            for (auto& kind : kinds) kind = U8();
            fresh.types.reserve(kinds.size());
            for (std::uint8_t kind : kinds) fresh.types.push_back(TypeInfo(kind));
            if (static_cast<Record>(recordType) == Record::ClassWithMembersAndTypes) fresh.library = LibraryName(I32());
            // ClassWithId records need no check of their own, because they can only name a
            // description that has passed this one.
            CheckAllowed(fresh.className);
            auto [it, inserted] = metadata_.emplace(id, std::move(fresh));
            if (!inserted) Fail("record id " + std::to_string(id) + " appears twice");
            meta = &it->second;
        }

        Spend(1);
        NrbfObject& object = graph_.NewPackedObject(meta->className, meta->library);
        object.isValueType = inPlace;
        if (!inPlace) Register(id, NrbfValue::Object(&object));
        // Fixups keep pointers to the slots made below. Without the reserve, a later push_back
        // could move the members and leave those pointers dangling.
        object.members.reserve(meta->names.size());
        for (std::size_t i = 0; i < meta->names.size(); ++i) {
            object.members.push_back(NrbfMember{meta->names[i], meta->types[i], NrbfValue()});
            NrbfValue* slot = &object.members.back().value;
            // A primitive member stands bare in the stream, as its declared type says how to read
            // it. Any other member begins with a record type byte.
            if (meta->types[i].kind == NrbfBinaryType::Primitive)
                *slot = Primitive(meta->types[i].primitive);
            else
                Value(U8(), meta->types[i], slot, depth);
        }
        return &object;
    }

    void StringRecord() {
        const std::int32_t id = I32();
        Register(id, graph_.String(Text()));
    }

    // One value record where `declared` says what may stand; BinaryLibrary records may come first.
    void Value(std::uint8_t type, const NrbfType& declared, NrbfValue* slot, int depth) {
        // Accepted records return, and a library record goes round again with the next type byte.
        // A `break` leaves only the switch and so ends in Unexpected below.
        for (;;) {
            // The type byte has just been consumed, by the caller or by the library case, so it
            // lies one before `pos_`.
            const std::size_t at = pos_ - 1;
            const NrbfBinaryType kind = declared.kind;
            const bool isClass = kind == NrbfBinaryType::Class || kind == NrbfBinaryType::SystemClass;
            switch (static_cast<Record>(type)) {
                case Record::BinaryLibrary:
                    Library();
                    type = U8();
                    continue;
                case Record::ObjectNull: *slot = NrbfValue(); return;
                case Record::MemberReference: {
                    const std::int32_t id = I32();
                    // The target may not have been read yet, so only the kinds it may have are
                    // noted. A slot declared as a class also takes an array, because a name such
                    // as "Game.Item[]" is itself a class name.
                    Expect expect = Expect::Any;
                    if (kind == NrbfBinaryType::String) expect = Expect::String;
                    else if (kind == NrbfBinaryType::ObjectArray || kind == NrbfBinaryType::StringArray ||
                             kind == NrbfBinaryType::PrimitiveArray)
                        expect = Expect::Array;
                    else if (isClass)
                        expect = Expect::ObjectOrArray;
                    fixups_.push_back(Fixup{slot, id, expect, at});
                    return;
                }
                case Record::BinaryObjectString: {
                    if (kind != NrbfBinaryType::String && kind != NrbfBinaryType::Object) break;
                    const std::int32_t id = I32();
                    *slot = graph_.String(Text());
                    // A string written inside a member or element is registered too, so later
                    // references can name it.
                    Register(id, *slot);
                    return;
                }
                // The record brings its own type code, unlike a member declared primitive.
                case Record::MemberPrimitiveTyped: {
                    if (kind != NrbfBinaryType::Object && !isClass) break;
                    *slot = Primitive(PrimitiveCode());
                    return;
                }
                case Record::ClassWithId:
                case Record::SystemClassWithMembersAndTypes:
                case Record::ClassWithMembersAndTypes:
                    // Only a slot declared as a class takes an object in place; one declared as
                    // plain object has to use a reference.
                    if (!isClass) break;
                    *slot = NrbfValue::Object(ClassRecord(type, depth + 1, true));
                    return;
                default: break;
            }
            Unexpected(type, at, ("for a value of type " + declared.TypeName()).c_str());
        }
    }

    NrbfValue Primitive(NrbfPrimitive primitive) {
        switch (primitive) {
            case NrbfPrimitive::Boolean: {
                const std::uint8_t b = U8();
                if (b > 1) Fail("a boolean holds " + std::to_string(b));
                return NrbfValue::Boolean(b != 0);
            }
            case NrbfPrimitive::Byte: return NrbfValue::Byte(U8());
            case NrbfPrimitive::SByte: return NrbfValue::SByte(static_cast<std::int8_t>(U8()));
            case NrbfPrimitive::Char: return NrbfValue::Char(Char());
            case NrbfPrimitive::Int16: return NrbfValue::Int16(static_cast<std::int16_t>(Fixed(2)));
            case NrbfPrimitive::UInt16: return NrbfValue::UInt16(static_cast<std::uint16_t>(Fixed(2)));
            case NrbfPrimitive::Int32: return NrbfValue::Int32(I32());
            case NrbfPrimitive::UInt32: return NrbfValue::UInt32(static_cast<std::uint32_t>(Fixed(4)));
            case NrbfPrimitive::Int64: return NrbfValue::Int64(static_cast<std::int64_t>(Fixed(8)));
            case NrbfPrimitive::UInt64: return NrbfValue::UInt64(Fixed(8));
            case NrbfPrimitive::Single:
                return NrbfValue::Single(std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4))));
            case NrbfPrimitive::Double: return NrbfValue::Double(std::bit_cast<double>(Fixed(8)));
            case NrbfPrimitive::TimeSpan: return NrbfValue::TimeSpan(static_cast<std::int64_t>(Fixed(8)));
            case NrbfPrimitive::DateTime: {
                const std::uint64_t raw = Fixed(8);
                // The top two bits of a DateTime hold its kind and not ticks, so they are masked
                // out for the range test but kept in the stored value.
                if (static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull) > nrbf::kMaxDateTimeTicks)
                    Fail("a date is out of range");
                return NrbfValue::DateTimeRaw(raw);
            }
            case NrbfPrimitive::Decimal: {
                std::string text = Text();
                // The text comes from the data and may be long, so the message quotes at most 40
                // characters of it.
                if (!IsDecimalText(text)) Fail("'" + text.substr(0, 40) + "' is not a decimal");
                return graph_.Decimal(std::move(text));
            }
        }
        Fail("unknown primitive type");
    }

    // Accepts an optional minus, digits, and optionally a point with more digits. "-12.50" passes,
    // while ".5", "1.", "1e5" and "-" do not.
    static bool IsDecimalText(const std::string& text) {
        if (text.empty() || text.size() > 64) return false;
        std::size_t i = text[0] == '-' ? 1 : 0;
        bool digits = false, point = false;
        for (; i < text.size(); ++i) {
            if (text[i] >= '0' && text[i] <= '9') {
                digits = true;
            } else if (text[i] == '.' && !point && digits) {
                point = true;
                // Reset so that at least one digit has to follow the point: "1." ends with
                // `digits` false and is refused.
                digits = false;
            } else {
                return false;
            }
        }
        return digits;
    }

    // One UTF-16 unit, as the formatter writes a char: its UTF-8 form.
    char16_t Char() {
        const std::uint8_t first = U8();
        if (first < 0x80) return first;
        int extra = 0;
        std::uint32_t code = 0;
        // C0 and C1 are left out because they could only encode values below 0x80, which have a
        // one-byte form. Leads from F0 up stand for characters that need two UTF-16 units, so they
        // end in the failure below.
        if (first >= 0xC2 && first <= 0xDF) {
            extra = 1;
            code = first & 0x1F;
        } else if (first >= 0xE0 && first <= 0xEF) {
            extra = 2;
            code = first & 0x0F;
        } else {
            Fail("a char is not one UTF-16 unit in UTF-8");
        }
        // Each further byte adds six bits. For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC.
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t next = U8();
            if ((next & 0xC0) != 0x80) Fail("a char is malformed UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        // A three-byte form below 0x800 is longer than it need be, and surrogates have no valid
        // UTF-8 form.
        if ((extra == 2 && code < 0x800) || (code >= 0xD800 && code <= 0xDFFF)) Fail("a char is malformed UTF-8");
        return static_cast<char16_t>(code);
    }

    // Used for single arrays and for each dimension of a general one; zero is allowed.
    std::int32_t Length() {
        const std::int32_t length = I32();
        if (length < 0 || length > options_.maxArrayLength)
            Fail("an array length of " + std::to_string(length) + " is out of bounds");
        return length;
    }

    // Checks come before the elements are allocated, so a short file cannot ask for a huge array
    // of primitives. The elements are sized once here and must not be resized later, as fixups
    // point into them. The extra one charged is the array itself.
    NrbfArray& NewArray(std::int32_t id, NrbfType elementType, std::vector<std::int32_t> lengths, std::int64_t count) {
        Spend(static_cast<std::size_t>(count) + 1);
        // Other element kinds have no such minimum, because a single record can stand for a long
        // run of nulls.
        if (elementType.kind == NrbfBinaryType::Primitive &&
            data_.size() - pos_ < static_cast<std::size_t>(count) * MinimumSize(elementType.primitive))
            Fail("the data ends before the array's elements");
        NrbfArray& array = graph_.NewArray(std::move(elementType), {});
        array.lengths = std::move(lengths);
        array.elements.resize(static_cast<std::size_t>(count));
        Register(id, NrbfValue::Array(&array));
        return array;
    }

    // The three single-array records imply rank 1 and, but for the primitive one, the element
    // type. BinaryArray spells out shape, rank, lengths, lower bounds and element type, in that
    // order.
    void ArrayRecord(std::uint8_t recordType) {
        const std::int32_t id = I32();
        const Record record = static_cast<Record>(recordType);
        if (record == Record::ArraySinglePrimitive) {
            const std::int32_t length = Length();
            const NrbfPrimitive primitive = PrimitiveCode();
            NrbfArray& array = NewArray(id, NrbfType::Primitive(primitive), {length}, length);
            for (NrbfValue& element : array.elements) element = Primitive(primitive);
            return;
        }
        if (record == Record::ArraySingleObject || record == Record::ArraySingleString) {
            const std::int32_t length = Length();
            NrbfArray& array = NewArray(id, record == Record::ArraySingleString ? NrbfType::String() : NrbfType::Object(),
                                        {length}, length);
            Elements(array);
            return;
        }

        const std::uint8_t shapeCode = U8();
        if (shapeCode > static_cast<std::uint8_t>(ArrayShape::RectangularOffset))
            Fail("unknown array shape " + std::to_string(shapeCode));
        const auto shape = static_cast<ArrayShape>(shapeCode);
        const std::int32_t rank = I32();
        const bool rectangular = shape == ArrayShape::Rectangular || shape == ArrayShape::RectangularOffset;
        if (rank < 1 || rank > 32 || (!rectangular && rank != 1))
            Fail("an array of rank " + std::to_string(rank) + " does not fit its shape");
        std::vector<std::int32_t> lengths;
        std::int64_t count = 1;
        // Lengths of 3 and 4 give a count of 12, held as one flat run of elements. The product is
        // tested at every dimension and not just at the end, so it is stopped as soon as it passes
        // the limit.
        for (std::int32_t i = 0; i < rank; ++i) {
            lengths.push_back(Length());
            count *= lengths.back();
            if (count > options_.maxArrayLength) Fail("an array has more elements than the limit");
        }
        std::vector<std::int32_t> bounds;
        // Only the offset shapes store lower bounds; for the others the list stays empty.
        if (shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
            shape == ArrayShape::RectangularOffset)
            for (std::int32_t i = 0; i < rank; ++i) bounds.push_back(I32());
        NrbfType elementType = TypeInfo(U8());
        // The check is on the innermost class, so an array whose elements are "Game.Item[]" needs
        // only "Game.Item" to be allowed.
        if (elementType.kind == NrbfBinaryType::Class || elementType.kind == NrbfBinaryType::SystemClass)
            CheckAllowed(ElementClassName(elementType.className));
        NrbfArray& array = NewArray(id, std::move(elementType), std::move(lengths), count);
        array.lowerBounds = std::move(bounds);
        // The type has been moved into the array by now, so it is read from there and not from
        // `elementType`.
        if (array.elementType.kind == NrbfBinaryType::Primitive) {
            for (NrbfValue& element : array.elements) element = Primitive(array.elementType.primitive);
        } else {
            Elements(array);
        }
    }

    // Fills the elements in order until `i` reaches the count. One record may cover several
    // elements when it is a run of nulls, so records and elements do not match one to one.
    void Elements(NrbfArray& array) {
        const std::size_t count = array.elements.size();
        std::size_t i = 0;
        while (i < count) {
            const std::uint8_t type = U8();
            std::size_t nulls = 0;
            switch (static_cast<Record>(type)) {
                // `i` stays put, since the element's own record is still to come.
                case Record::BinaryLibrary: Library(); continue;
                case Record::ObjectNull: nulls = 1; break;
                case Record::ObjectNullMultiple256: nulls = U8(); break;
                case Record::ObjectNullMultiple: {
                    const std::int32_t n = I32();
                    // A negative count becomes one more than the array holds, which the test below
                    // is sure to refuse.
                    nulls = n < 0 ? count + 1 : static_cast<std::size_t>(n);
                    break;
                }
                default:
                    // Each element starts again at depth 0, so the depth limit applies to the
                    // nesting within one element.
                    Value(type, array.elementType, &array.elements[i], 0);
                    ++i;
                    continue;
            }
            // With 10 elements and 7 filled, a run may cover 1 to 3. A run of zero fills nothing
            // and is refused too.
            if (nulls == 0 || nulls > count - i) Fail("a run of nulls does not fit its array");
            i += nulls;  // elements start out null
        }
    }

    // Runs after the last Register, when each id that the data defines is known. Objects and
    // arrays are held by pointer, so several references to one id share one instance, and a cycle
    // needs no special care.
    void Resolve() {
        for (const Fixup& fixup : fixups_) {
            const NrbfValue* entity = Entity(fixup.id);
            if (!entity) {
                // Moved back so that the error names the reference and not the end of the data.
                pos_ = fixup.offset;
                Fail("a reference names object " + std::to_string(fixup.id) + ", which the data does not hold");
            }
            const NrbfValue::Kind kind = entity->GetKind();
            const bool fits = fixup.expect == Expect::Any ||
                              (fixup.expect == Expect::String && kind == NrbfValue::Kind::String) ||
                              (fixup.expect == Expect::Array && kind == NrbfValue::Kind::Array) ||
                              (fixup.expect == Expect::ObjectOrArray &&
                               (kind == NrbfValue::Kind::Object || kind == NrbfValue::Kind::Array));
            if (!fits) {
                pos_ = fixup.offset;
                Fail("a reference to object " + std::to_string(fixup.id) + " does not fit the member's type");
            }
            *fixup.slot = *entity;
        }
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    const NrbfReadOptions& options_;
    NrbfGraph& graph_;
    // Together with equal_to<>, this lets `allowed_` be searched by string_view without building a
    // string for each lookup.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_set<std::string, TextHash, std::equal_to<>> allowed_;
    // Indexed by id; entry 0 stays null because id 0 is refused.
    std::vector<NrbfValue> dense_;
    std::size_t registered_ = 0;
    // Holds the values whose id was beyond the dense bound when they were registered.
    std::unordered_map<std::int32_t, NrbfValue> entities_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the class record that spelled the description out, structs in place
    // included.
    std::unordered_map<std::int32_t, ClassMeta> metadata_;
    std::vector<Fixup> fixups_;
    // Values charged so far by Spend, held against maxValues.
    std::size_t used_ = 0;
};

}  // namespace

// Malformed data and a failed allocation are reported through `error` and do not reach the caller
// as exceptions.
NrbfReadResult NrbfReader::Read(std::span<const std::uint8_t> data, const NrbfReadOptions& options) {
    NrbfReadResult result;
    try {
        // The graph is filled inside the result itself, so the root's pointers lead into the graph
        // that is returned with it.
        Reader reader(data, options, result.graph);
        result.root = reader.Run();
    } catch (const ReadError& error) {
        // Drops whatever was built before the failure, so the caller never sees half a graph. The
        // reader that referred to it is already gone through unwinding.
        result.graph = NrbfGraph();
        result.root = NrbfValue();
        result.error = std::string("NRBF read: ") + error.what();
    } catch (const std::bad_alloc&) {
        result.graph = NrbfGraph();
        result.root = NrbfValue();
        result.error = "NRBF read: out of memory";
    }
    return result;
}

}  // namespace engine
