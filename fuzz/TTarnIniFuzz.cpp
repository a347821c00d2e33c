// Any bytes load without a crash, and what is saved reads back as the same text.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/TTarnIniRoundTrip.h"

namespace {

// Saves flush to disk; a memory-backed folder keeps each run quick.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = "/dev/shm/pugnaro-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            pattern = "/tmp/pugnaro-fuzz-XXXXXX";
            if (!mkdtemp(pattern.data())) std::abort();
        }
        return pattern;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string failure = TTarnIniRoundTrip(data, size, Folder());
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
