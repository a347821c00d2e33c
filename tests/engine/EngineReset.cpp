// Every engine test starts with the engine as at start-up: no entity, every engine-wide value reset.
#include "engine/EngineModule.h"
#include "tests/support/ResetBetweenTests.h"

namespace {

const bool engineReset = testsupport::ResetBeforeEachTest(ResetEngineModule);

}  // namespace
