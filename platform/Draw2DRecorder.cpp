/*
 * Links the recorders into a stack, so they must end in the reverse order of their creation; a
 * report without a recorder is dropped.
 */
#include "platform/Draw2DRecorder.h"

#include <utility>

namespace platform {

namespace {
Draw2DRecorder* current = nullptr;
}

Draw2DRecorder::Draw2DRecorder() : previous_(current) { current = this; }

Draw2DRecorder::~Draw2DRecorder() { current = previous_; }

bool Draw2DRecorder::Recording() { return current != nullptr; }

void Draw2DRecorder::Report(DrawRecord record) {
    if (current) current->records_.push_back(std::move(record));
}

}  // namespace platform
