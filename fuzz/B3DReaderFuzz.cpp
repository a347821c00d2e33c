// libFuzzer target: any bytes as a B3D model file, loaded, posed, collapsed and freed.
#include "fuzz/B3DReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzB3DReaderOnce(data, size);
    return 0;
}
