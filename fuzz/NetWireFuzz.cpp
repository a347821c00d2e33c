/*
 * Runs each libFuzzer input through the decode and re-encode check.
 */
#include "fuzz/NetWireFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzNetWireOnce(data, size);
    return 0;
}
