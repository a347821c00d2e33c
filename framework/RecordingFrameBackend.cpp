/*
 * Stands in for the real backend by turning frame calls into lines of text. Nearly all methods
 * format their values and hand the line to Record, which appends it and then runs onCall. The log
 * is shared with whoever passed it in, so lines from both sides fall into one order.
 */
#include "framework/RecordingFrameBackend.h"

#include "platform/Convert.h"

using platform::FloatToText;
using platform::IntToText;

// The log must not be null, since Record writes through it unchecked.
RecordingFrameBackend::RecordingFrameBackend(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}

void RecordingFrameBackend::Record(const std::string& line) {
    // The line goes in before the callback runs, so anything the callback logs comes after the
    // step that caused it.
    log_->push_back(line);
    if (onCall) onCall(line);
}

bool RecordingFrameBackend::TerminateRequested() {
    Record("poll");
    // The poll is already logged when the test's function is asked; with none set the answer is
    // false.
    return terminate && terminate();
}

void RecordingFrameBackend::UpdateWorld(float step) { Record("world update " + FloatToText(step)); }

void RecordingFrameBackend::SetViewport(int x, int y, int width, int height) {
    Record("viewport " + IntToText(x) + " " + IntToText(y) + " " + IntToText(width) + " " + IntToText(height));
}

void RecordingFrameBackend::SetClsColor(int red, int green, int blue) {
    Record("clear colour " + IntToText(red) + " " + IntToText(green) + " " + IntToText(blue));
}

void RecordingFrameBackend::Cls() { Record("clear"); }
void RecordingFrameBackend::RenderWorld() { Record("world render"); }
void RecordingFrameBackend::BeginDrel2D() { Record("2D on"); }
void RecordingFrameBackend::ToolkitRender() { Record("toolkit render"); }
void RecordingFrameBackend::ToolkitUpdate() { Record("toolkit update"); }
void RecordingFrameBackend::EndDrel2D() { Record("2D off"); }
void RecordingFrameBackend::Flip() { Record("present"); }

bool RecordingFrameBackend::GraphicsModeExists(int width, int height, int depth) {
    // Answers without a log line, so mode checks do not show up in the recorded order.
    return !modeExists || modeExists(width, height, depth);
}

void RecordingFrameBackend::Graphics3D(int width, int height, int depth, int mode, int rate) {
    Record("graphics open " + IntToText(width) + " " + IntToText(height) + " " + IntToText(depth) + " " +
           IntToText(mode) + " " + IntToText(rate));
}

void RecordingFrameBackend::AmbientLight(float red, float green, float blue) {
    Record("ambient light " + FloatToText(red) + " " + FloatToText(green) + " " + FloatToText(blue));
}

void RecordingFrameBackend::ToolkitInit(const std::string& themePath) { Record("toolkit init " + themePath); }
void RecordingFrameBackend::CloseGraphics() { Record("graphics closed"); }
