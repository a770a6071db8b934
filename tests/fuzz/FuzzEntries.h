#pragma once
// The fuzz entries: each takes one input and must neither crash, hang, nor trip a sanitizer,
// whatever the bytes. Built as libFuzzer targets under GAME_FUZZ (tests/fuzz/libfuzzer), and run
// over the kept inputs of tests/fixtures/fuzz/<name>/ as ordinary tests in every build.

#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int SaveReader(const std::uint8_t* data, std::size_t size);
int XmlRecords(const std::uint8_t* data, std::size_t size);
int Preferences(const std::uint8_t* data, std::size_t size);
int LenientJson(const std::uint8_t* data, std::size_t size);
int StrictJson(const std::uint8_t* data, std::size_t size);
int NumberText(const std::uint8_t* data, std::size_t size);
int DateText(const std::uint8_t* data, std::size_t size);

struct NamedEntry {
    const char* name;  // the folder of its kept inputs
    Entry entry;
};

inline constexpr NamedEntry kEntries[] = {
    {"save", SaveReader},         {"xml", XmlRecords},           {"prefs", Preferences},
    {"lenient-json", LenientJson}, {"strict-json", StrictJson}, {"number", NumberText},
    {"date", DateText},
};

}  // namespace fuzz
