/*
 * Replays the net_peer fuzz corpus through its fuzz routine as an ordinary test.
 */
#include <gtest/gtest.h>

#include "fuzz/NetPeerFuzz.h"
#include "tests/support/FuzzCorpus.h"

TEST(NetPeerFuzzCorpus, EveryKeptInputPasses) { ReplayFuzzCorpus("net_peer", fuzz::FuzzNetPeerOnce); }
