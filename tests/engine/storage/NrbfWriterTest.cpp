/*
 * Checks the bytes NrbfWriter makes from graphs built in memory, and the type and class names such
 * graphs rely on. An NrbfGraph creates the objects, arrays and strings, values point to them, and
 * the writer follows those pointers from the root, so the graph has to outlive the call. One test
 * compares a whole save with a formatter file; the others look for short byte patterns, where ids
 * are little-endian int32 values given out in writing order. Graphs that cannot be written must
 * give an error and no bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NrbfTestFiles.h"
#include "SaveGraph.h"
#include "engine/storage/NrbfWriter.h"

namespace {

using namespace engine;
using namespace storage_test;

// Moves on by one byte after a match, not by the pattern's length, so overlapping matches count
// too: FF FF is found twice in FF FF FF. The pattern must not be empty.
std::size_t Count(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& pattern) {
    std::size_t n = 0;
    for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), pattern.begin(), pattern.end())) != bytes.end(); ++it) ++n;
    return n;
}

// Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
// like this. After a failed write the test goes on with the bytes it was given.
std::vector<std::uint8_t> Write(const NrbfValue& root) {
    NrbfWriteResult result = NrbfWriter::Write(root);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.bytes;
}

TEST(NrbfWriter, GlobalSaveIsTheFormattersBytes) {
    NrbfGraph graph;
    EXPECT_EQ(Write(BuildSave(graph, FormatterSave())), FormatterFile("formatter-save.bin"));
}

TEST(NrbfWriter, NullRunsUseTheFormattersRecords) {
    struct Case {
        int nulls;
        std::vector<std::uint8_t> record;
    };
    // The lengths sit at the borders between records: a single null has a record without a count,
    // 2 to 255 fit a count of one byte, and from 256 on the count is an int32. 1000 is 0x3E8,
    // stored as E8 03 00 00.
    const Case cases[] = {
        {1, {0x0A}},
        {2, {0x0D, 0x02}},
        {255, {0x0D, 0xFF}},
        {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
        {1000, {0x0E, 0xE8, 0x03, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        NrbfGraph graph;
        // Default-made values are null, so this is the run itself. The string added after it ends
        // the run and gives the check below something to find.
        std::vector<NrbfValue> elements(static_cast<std::size_t>(c.nulls));
        elements.push_back(graph.String("end"));
        const std::vector<std::uint8_t> bytes = Write(NrbfValue::Array(&graph.NewArray(NrbfType::String(), elements)));
        // header (17) + ArraySingleString (1 + 4 + 4), then the run, then the string record
        std::vector<std::uint8_t> after(bytes.begin() + 26, bytes.begin() + 26 + static_cast<long>(c.record.size()));
        EXPECT_EQ(after, c.record) << c.nulls << " nulls";
        // The string record must follow at once, at offset 31 for 256 nulls, which shows that the
        // run took one record and no more.
        EXPECT_EQ(bytes[26 + c.record.size()], 0x06);
    }
}

TEST(NrbfWriter, SharesStringsByInstanceNotByText) {
    NrbfGraph graph;
    const NrbfValue one = graph.String("same");
    NrbfObject& object = graph.NewObject("Game.Texts", kLibrary);
    object.Add("a", NrbfType::String(), one);
    object.Add("b", NrbfType::String(), one);                  // the same instance: a reference
    object.Add("c", NrbfType::String(), graph.String("same"));  // an equal text: its own record
    const std::vector<std::uint8_t> bytes = Write(NrbfValue::Object(&object));
    // One text for a and b together and one for c. A count of 1 would mean strings are merged by
    // content, 3 that sharing is lost.
    EXPECT_EQ(Count(bytes, {'s', 'a', 'm', 'e'}), 2u);
    EXPECT_EQ(Count(bytes, {0x09, 0x03, 0x00, 0x00, 0x00}), 1u);  // b refers to a's record, id 3
}

TEST(NrbfWriter, ValueTypesAreWrittenInPlaceWithNegativeIds) {
    NrbfGraph graph;
    NrbfObject& point = graph.NewObject("Game.Point", kLibrary);
    point.isValueType = true;
    point.Add("x", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(7));
    NrbfObject& holder = graph.NewObject("Game.Holder", kLibrary);
    // The same object goes into both members. The member's declared type decides the form:
    // Game.Point holds it in place, Object makes it a reference.
    holder.Add("at", NrbfType::Class("Game.Point", kLibrary), NrbfValue::Object(&point));
    holder.Add("boxed", NrbfType::Object(), NrbfValue::Object(&point));
    const std::vector<std::uint8_t> bytes = Write(NrbfValue::Object(&holder));
    // In place with id -3 right in the holder's values; boxed, a reference (id 4) and a record later.
    EXPECT_EQ(Count(bytes, {0x05, 0xFD, 0xFF, 0xFF, 0xFF}), 1u);
    EXPECT_EQ(Count(bytes, {0x09, 0x04, 0x00, 0x00, 0x00}), 1u);
    // The boxed copy uses record 0x01, which gives its own id 4 and then the id of an earlier
    // object of that class, -3, in place of repeating the member names and types.
    EXPECT_EQ(Count(bytes, {0x01, 0x04, 0x00, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF}), 1u);
}

TEST(NrbfWriter, RefusesGraphsTheFormatterCouldNotHaveWritten) {
    NrbfGraph graph;
    // The references returned are kept while more objects are made, so the graph must not move its
    // objects as it grows.
    auto object = [&](const char* name) -> NrbfObject& { return graph.NewObject(name, kLibrary); };

    NrbfObject& wrongPrimitive = object("Game.A");
    wrongPrimitive.Add("n", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Single(1));

    NrbfObject& objectInString = object("Game.B");
    objectInString.Add("s", NrbfType::String(), NrbfValue::Object(&wrongPrimitive));

    // Both objects claim to be Game.C but have different members, n and m. Later objects of a
    // class point back to the layout written for the first, so a class can have one layout per
    // stream.
    NrbfObject& first = object("Game.C");
    first.Add("n", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(1));
    NrbfObject& second = object("Game.C");
    second.Add("m", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Int32(1));
    NrbfObject& twoLayouts = object("Game.D");
    twoLayouts.Add("a", NrbfType::Class("Game.C", kLibrary), NrbfValue::Object(&first));
    twoLayouts.Add("b", NrbfType::Class("Game.C", kLibrary), NrbfValue::Object(&second));

    NrbfObject& badText = object("Game.E");
    // 0xC3 opens a two-byte UTF-8 sequence and needs a byte from 0x80 to 0xBF after it; "(" is
    // 0x28.
    badText.Add("s", NrbfType::String(), graph.String("\xC3("));

    // Despite the variable's name this is an object whose Int32 member holds null. Primitive
    // values are written bare, with no way to mark one as missing.
    NrbfObject& wrongArray = object("Game.F");
    wrongArray.Add("a", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Null());
    NrbfArray& shortArray = graph.NewArray(NrbfType::Primitive(NrbfPrimitive::Int32), {NrbfValue::Int32(1)});
    shortArray.lengths = {2};

    NrbfObject& deep = object("Game.Deep");
    deep.isValueType = true;
    // A value type is written inside its holder, so one that contains itself would never end. For
    // a class held by reference the same cycle would be fine.
    deep.Add("self", NrbfType::Class("Game.Deep", kLibrary), NrbfValue::Object(&deep));

    const std::pair<const char*, NrbfValue> cases[] = {
        {"a primitive of the wrong kind", NrbfValue::Object(&wrongPrimitive)},
        {"an object in a string member", NrbfValue::Object(&objectInString)},
        {"one class with two member lists", NrbfValue::Object(&twoLayouts)},
        {"invalid UTF-8", NrbfValue::Object(&badText)},
        {"null in a primitive member", NrbfValue::Object(&wrongArray)},
        {"an array shorter than its length", NrbfValue::Array(&shortArray)},
        {"value types nested without end", NrbfValue::Object(&deep)},
        {"a primitive root", NrbfValue::Int32(5)},
    };
    for (const auto& [what, root] : cases) {
        NrbfWriteResult result = NrbfWriter::Write(root);
        EXPECT_FALSE(result.ok()) << what;
        EXPECT_TRUE(result.bytes.empty()) << what;
        EXPECT_FALSE(result.error.empty()) << what;
    }
}

TEST(NrbfList, ClassNameAndGrowthFollowTheBaseLibrary) {
    EXPECT_EQ(NrbfList::ClassName(NrbfType::Primitive(NrbfPrimitive::Int32)),
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
    EXPECT_EQ(NrbfList::ClassName(ContainerType()),
              "System.Collections.Generic.List`1[[Vornay.SavedDataContainer, Vornay, Version=0.0.0.0, "
              "Culture=neutral, PublicKeyToken=null]]");
    // The arguments are the present capacity and the count needed. Capacity stays if it is enough;
    // otherwise it doubles, starting at 4, and goes straight to the count if doubling falls short:
    // 5 becomes 10 for 6 items, but 4 becomes 20 for 20.
    EXPECT_EQ(NrbfList::GrownCapacity(0, 0), 0);
    EXPECT_EQ(NrbfList::GrownCapacity(0, 1), 4);
    EXPECT_EQ(NrbfList::GrownCapacity(4, 5), 8);
    EXPECT_EQ(NrbfList::GrownCapacity(5, 6), 10);
    EXPECT_EQ(NrbfList::GrownCapacity(8, 8), 8);
    EXPECT_EQ(NrbfList::GrownCapacity(4, 20), 20);
}

TEST(NrbfType, ArrayTypesAreNamedAsTheFormatterNamesThem) {
    using P = NrbfPrimitive;
    EXPECT_EQ(NrbfType::ArrayOf(NrbfType::Primitive(P::Int32)).kind, NrbfBinaryType::PrimitiveArray);
    // Unlike Int32, DateTime has no primitive array kind here and is named as a system class. The
    // same goes for arrays of two dimensions and arrays of arrays, even when their elements are
    // Int32.
    EXPECT_EQ(NrbfType::ArrayOf(NrbfType::Primitive(P::DateTime)), NrbfType::SystemClass("System.DateTime[]"));
    EXPECT_EQ(NrbfType::ArrayOf(NrbfType::Primitive(P::Int32), 2), NrbfType::SystemClass("System.Int32[,]"));
    EXPECT_EQ(NrbfType::ArrayOf(NrbfType::ArrayOf(NrbfType::Primitive(P::Int32))), NrbfType::SystemClass("System.Int32[][]"));
    EXPECT_EQ(NrbfType::ArrayOf(NrbfType::String()).kind, NrbfBinaryType::StringArray);
    EXPECT_EQ(NrbfType::ArrayOf(ContainerType()), NrbfType::Class("Vornay.SavedDataContainer[]", kLibrary));
    EXPECT_TRUE(NrbfType::Class("Game.Item[,]", kLibrary).IsArrayType());
    // This name ends in "]]" because of its type argument, so a closing bracket alone does not
    // make a type an array.
    EXPECT_FALSE(NrbfType::SystemClass(NrbfList::ClassName(ContainerType())).IsArrayType());
}

}  // namespace
