/*
 * Hands each libFuzzer input to FuzzNetPeerOnce, which aborts on a broken promise.
 */
#include "fuzz/NetPeerFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzNetPeerOnce(data, size);
    return 0;
}
