#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/TGlobal.h"
#include "engine/TPivot.h"

// A test that starts and ends with an empty world.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { TGlobal::ClearWorld(1, 0, 0); }
    void TearDown() override { TGlobal::ClearWorld(1, 0, 0); }
};

// A new pivot under `parent` (none: a root), named.
inline TPivot* Pivot(TEntity* parent = nullptr, const std::string& name = "") {
    TPivot* p = TPivot::CreatePivot(parent);
    p->NameEntity(name);
    return p;
}
