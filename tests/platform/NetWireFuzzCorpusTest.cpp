/*
 * Replays the kept "net_wire" inputs through FuzzNetWireOnce as one ordinary test.
 */
#include <gtest/gtest.h>

#include "fuzz/NetWireFuzz.h"
#include "tests/support/FuzzCorpus.h"

TEST(NetWireFuzzCorpus, EveryKeptInputPasses) { ReplayFuzzCorpus("net_wire", FuzzNetWireOnce); }
