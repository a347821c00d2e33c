#pragma once

#include <functional>

namespace testsupport {

// Runs `reset` before every test of the program, so that no test sees another's leftovers whatever the
// order. Call it from a static initialiser; the platform's reset is registered this way for every
// test program.
bool ResetBeforeEachTest(std::function<void()> reset);

}  // namespace testsupport
