#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineModule.h"
#include "engine/TPivot.h"

// A test that starts and ends with an empty world (every test starts with the engine reset).
class SceneTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetEngineModule(); }
};

// A new pivot under `parent` (none: a root), named.
inline TPivot* Pivot(TEntity* parent = nullptr, const std::string& name = "") {
    TPivot* p = TPivot::CreatePivot(parent);
    p->NameEntity(name);
    return p;
}
