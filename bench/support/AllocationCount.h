#pragma once
// Every plain heap allocation of the benchmark program is counted, so a benchmark can report the
// allocations of the work it measures (a steady frame or pass should have none).

namespace bench {

// Allocations made by the whole program so far.
[[nodiscard]] long long AllocationCount();

}  // namespace bench
