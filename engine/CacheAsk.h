#pragma once

#include <cstddef>
#include <cstdint>

// Asks the cache for the line holding `address`, ahead of its use. A request changes nothing the compiler
// can see, so a function made only of them could be dropped whole as if it did nothing; the empty
// statement the compiler must keep holds each request in place.
inline void AskCache(const void* address) {
    __builtin_prefetch(address);
    asm volatile("" : : "r"(address));
}

// Every cache line of the `bytes` bytes from `start`.
inline void AskCacheRange(const void* start, std::size_t bytes) {
    constexpr std::uintptr_t line = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(line - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
    for (std::uintptr_t at = first; at < end; at += line) AskCache(reinterpret_cast<const void*>(at));
}
