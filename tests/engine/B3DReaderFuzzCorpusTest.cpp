#include "fuzz/B3DReaderFuzz.h"
#include "tests/support/FuzzCorpus.h"

// Every model file the reader's fuzzing kept loads, poses, collapses and frees without a fault (meant
// for the sanitizer build).
TEST(B3DReaderFuzzCorpus, EveryKeptInputPasses) {
    ReplayFuzzCorpus("b3d", fuzz::FuzzB3DReaderOnce);
    std::filesystem::remove_all(fuzz::B3DFuzzFolder());
}
