#pragma once
// Counts the heap allocations of a benchmark program, for a counter of allocations per iteration. It replaces
// the global allocation functions (the default ones are malloc-based too), so one source file of a program
// includes it, and no more.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// GCC cannot see that the replaced operator new below is malloc-based.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {

inline std::atomic<long> allocations{0};

// The allocations made since `before` (a value of `allocations`), per iteration of the benchmark.
inline benchmark::Counter AllocationsPerIteration(long before, const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(allocations.load() - before) /
                              static_cast<double>(state.iterations()));
}

}  // namespace bench

void* operator new(std::size_t size) {
    ++bench::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}  // NOLINT: pairs with the malloc above
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
