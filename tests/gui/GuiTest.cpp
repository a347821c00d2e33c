#include "tests/gui/GuiTest.h"

#include <png.h>

#include <fstream>

#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "tests/support/ImageFiles.h"

namespace guitest {

void ApplyDraw2DState(const platform::Draw2DState& state) {
    platform::SetColor(state.color.red, state.color.green, state.color.blue);
    platform::SetClsColor(state.clsColor.red, state.clsColor.green, state.clsColor.blue);
    platform::SetAlpha(state.alpha);
    platform::SetBlend(state.blend);
    platform::SetViewport(state.viewportX, state.viewportY, state.viewportWidth, state.viewportHeight);
    platform::SetOrigin(state.origin.x, state.origin.y);
    platform::SetHandle(state.handle.x, state.handle.y);
    platform::SetScale(state.scale.x, state.scale.y);
    platform::SetRotation(state.rotation);
    platform::SetImageFont(state.font);
}

void GuiTest::SetUp() {
    saved_ = platform::CurrentDraw2DState();
    platform::ResetInput();
    vv_ResetModule();
    platform::SetDebugSink([this](const std::string& line) { logs.push_back(line); });
}

void GuiTest::TearDown() {
    vv_ResetModule();
    platform::SetDebugSink(nullptr);
    platform::ResetInput();
    ApplyDraw2DState(saved_);
}

void GuiRenderTest::SetUp() {
    GLWindowTest::SetUp();
    saved_ = platform::CurrentDraw2DState();
    platform::ResetInput();
    vv_ResetModule();
}

void GuiRenderTest::TearDown() {
    vv_ResetModule();
    platform::ResetInput();
    ApplyDraw2DState(saved_);
}

void GuiTest::Frame() {
    vv_TVelvarn::Render();
    vv_TVelvarn::Update();
}

void GuiTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GuiTest::MoveMouse(int x, int y) { platform::InjectMouseMove(x, y); }
void GuiTest::Press(int button) { platform::InjectMouseButton(button, true); }
void GuiTest::Release(int button) { platform::InjectMouseButton(button, false); }
void GuiTest::KeyDown(int key) { platform::InjectKey(key, true); }
void GuiTest::KeyUp(int key) { platform::InjectKey(key, false); }

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

void WriteThemeFile(const std::filesystem::path& folder, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "theme.ini", std::ios::binary);
    out << text;
}

CellColour GridCellColour(int frame, int blue) { return {10 * frame + 5, 200 - 10 * frame, blue}; }

void WriteGridPng(const std::filesystem::path& path, int columns, int rows, int cellWidth, int cellHeight,
                  int blue) {
    testsupport::PngSpec spec;
    spec.width = columns * cellWidth;
    spec.height = rows * cellHeight;
    spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            const CellColour c = GridCellColour((y / cellHeight) * columns + x / cellWidth, blue);
            spec.rows.insert(spec.rows.end(), {std::uint8_t(c.red), std::uint8_t(c.green), std::uint8_t(c.blue), 255});
        }
    }
    std::filesystem::create_directories(path.parent_path());
    testsupport::WriteBytes(path, testsupport::EncodePng(spec));
}

}  // namespace guitest
