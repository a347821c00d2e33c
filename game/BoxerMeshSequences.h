#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TGameObject;

// What the boxer's punch and hit sequences share.

// A new sequence of the class over the child numbers, one step per stepTime ms.
template <class Sequence>
std::shared_ptr<Sequence> MakeMeshSequence(const std::vector<std::int32_t>& children, int stepTime) {
    auto sequence = std::make_shared<Sequence>();
    sequence->Init(children);
    sequence->SetAnimSpeed(stepTime);
    return sequence;
}

// A step shows a mesh together with its outline: while the boxer keeps its outlines hidden, they are
// hidden again. Nothing for an owner that is no boxer.
void KeepOutlinesHidden(TGameObject* owner);
