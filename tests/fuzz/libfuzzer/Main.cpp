// The libFuzzer entry point of one fuzz entry, chosen when compiling (-DFUZZ_ENTRY=fuzz::SaveReader).
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return FUZZ_ENTRY(data, size); }
