// A look at the generated data: the models drawn by the engine from meshes built in memory out of
// the files (an independent walk, until the engine reads B3D itself), the splash and the theme
// images drawn by the 2D layer. Each test asserts what a person would see at a few pixels and
// leaves its picture as a PNG in the build folder's preview/ for a person to look at.
#include "engine/TPivot.h"
#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "engine/commands/EntityCommands.h"
#include "platform/Draw2D.h"
#include "platform/Image.h"
#include "tests/engine/RenderFixture.h"
#include "tests/support/TempAppFolder.h"
#include "tests/tools/B3DWalker.h"
#include "tests/tools/DataFiles.h"
#include "tests/tools/EngineMesh.h"
#include "tools/datagen/PngWriter.h"

#include <filesystem>

namespace toolstest {
namespace {

class Preview : public RenderScene {
  protected:
    TMesh* MeshOf(const std::string& file, TEntity* parent) {
        B3DContent m;
        std::string error;
        EXPECT_TRUE(WalkB3D(ReadBytes(AppFile(file)), m, error)) << error;
        return MeshFromB3D(m, parent);
    }

    // A light from where the camera stands.
    void LightFrom(float pitch, float yaw) {
        TLight* light = CreateLight(1, nullptr);
        RotateEntity(light, pitch, yaw, 0, 0);
        AmbientLight(60, 60, 60);
    }

    void SavePicture(const std::string& name) {
        const auto pixels = ReadRect(0, 0, width, height);
        std::vector<uint8_t> rows;
        for (const auto& p : pixels) rows.insert(rows.end(), {p.r, p.g, p.b});
        std::filesystem::create_directories(PUGNARO_PREVIEW_DIR);
        EXPECT_TRUE(datagen::WritePng(std::string(PUGNARO_PREVIEW_DIR) + "/" + name, width, height, 3, rows));
    }

    static bool IsBackground(const Rgb& c) { return c.r == 0 && c.g == 0 && c.b == 0; }
};

TEST_F(Preview, WhiteBoxerStandsWithBothGlovesAtPivotHeight) {
    // Seen from 14 units in front, the boxer facing the camera: its right glove shows on the left.
    TCamera* cam = CreateCamera(nullptr);
    PositionEntity(cam, 0, 0, 14, 0);
    RotateEntity(cam, 0, 180, 0, 0);
    LightFrom(0, 180);
    TPivot* boxer = CreatePivot(nullptr);
    struct Piece {
        const char* file;
        float pitch;
    };
    for (const Piece& p : {Piece{"models/body.b3d", 0}, Piece{"models/r_arm_resting.b3d", 0}, Piece{"models/r_arm_resting.b3d", 180}}) {
        TMesh* mesh = MeshOf(p.file, boxer);
        RotateMesh(mesh, p.pitch, -90, 0);
        EntityColor(mesh, 214, 215, 214);
    }
    Frame();
    SavePicture("white_boxer.png");
    // 400 pixels per unit of depth: the gloves (2.45 to the side, 12.75 away) at x 400 -+ 77.
    EXPECT_FALSE(IsBackground(At(400 - 77, 300))) << "right glove";
    EXPECT_FALSE(IsBackground(At(400 + 77, 300))) << "left glove";
    EXPECT_FALSE(IsBackground(At(400, 340))) << "chest";
    EXPECT_FALSE(IsBackground(At(400, 258))) << "head";
    EXPECT_TRUE(IsBackground(At(400, 200))) << "above the head";
    EXPECT_TRUE(IsBackground(At(400 - 200, 300))) << "beside the boxer";
    // Standing on its soles at -7: 7 units down at about 14 away, 200 pixels below the centre.
    EXPECT_TRUE(IsBackground(At(400, 300 + 215))) << "below the feet";
}

TEST_F(Preview, BlackBoxerHitWhilePunchingAtFullReachSeenFromTheSide) {
    // From 20 units to the boxer's right, looking across: its forward +z runs to the right.
    TCamera* cam = CreateCamera(nullptr);
    CameraClsColor(cam, 107, 158, 66);
    PositionEntity(cam, 20, 0, 3, 0);
    RotateEntity(cam, 0, 90, 0, 0);
    LightFrom(0, 90);
    TPivot* boxer = CreatePivot(nullptr);
    for (const char* file : {"models/body_hit.b3d", "models/r_arm_hit.b3d"}) {
        TMesh* mesh = MeshOf(file, boxer);
        RotateMesh(mesh, 0, -90, 0);
        EntityColor(mesh, 40, 40, 40);
    }
    TMesh* left = MeshOf("models/r_arm_resting.b3d", boxer);
    RotateMesh(left, 180, -90, 0);
    EntityColor(left, 40, 40, 40);
    Frame();
    SavePicture("black_boxer_side.png");
    auto isClear = [this](int x, int y) { return Near(At(x, y), Rgb{107, 158, 66}, 2); };
    // The full-reach glove at z 6.5, 17.55 away: 80 pixels right of the centre; past its front
    // (z 7.3) nothing.
    EXPECT_FALSE(isClear(400 + 80, 300)) << "glove";
    EXPECT_TRUE(isClear(400 + 112, 300)) << "beyond the reach";
    EXPECT_FALSE(isClear(400 - 60, 324)) << "torso";
}

TEST_F(Preview, RingFillsTheOrthoViewWithinItsEdges) {
    TCamera* cam = CreateCamera(nullptr);
    PositionEntity(cam, 0, 25, 0, 0);
    RotateEntity(cam, 90, 0, 0, 0);
    CameraProjMode(cam, 2);
    CameraZoom(cam, 0.035f);
    LightFrom(90, 0);
    TMesh* ring = MeshOf("models/ring.b3d", nullptr);
    ScaleEntity(ring, 1.5f, 0.5f, 1.5f, 0);
    PositionEntity(ring, 18, 0, -10, 0);
    Frame();
    SavePicture("ring_ortho.png");
    // 800 pixels span 57.14 units: 14 pixels a unit. The canvas (23.5 by 21) covers the centre and
    // stops short of the left and right edges.
    EXPECT_FALSE(IsBackground(At(400, 300)));
    EXPECT_FALSE(IsBackground(At(400 + 14 * 15, 300 + 14 * 15)));
    EXPECT_TRUE(IsBackground(At(400 + 14 * 26, 300)));
    EXPECT_TRUE(IsBackground(At(400 - 14 * 26, 300)));
}

TEST_F(Preview, SplashShowsItsGoldTitleUnscaled) {
    const auto splash = platform::LoadImage(AppFile("splash800x600.png"));
    ASSERT_TRUE(splash);
    BeginDrel2D();
    platform::DrawImage(splash, 0, 0);
    EndDrel2D();
    glFinish();
    SavePicture("splash800x600.png");
    // The title's letters stand in the top third, centred: the middle of the "P" stem.
    bool gold = false;
    for (int x = 180; x < 620 && !gold; ++x) gold = Near(At(x, 150), Rgb{197, 146, 58}, 2);
    EXPECT_TRUE(gold);
    EXPECT_TRUE(Near(At(0, 0), Rgb{16, 61, 0}, 2));
    EXPECT_TRUE(Near(At(400, 599), black, 2));
}

TEST_F(Preview, ThemeImagesShowGoldRimsOnDarkGreenFaces) {
    const char* const files[] = {"window_frame.png", "window_captionbuttons.png", "button.png", "textbox.png", "picturebox.png",
                                 "tickbox.png", "radiobox.png", "hscrollbar_buttons.png", "hscrollbar_bar.png",
                                 "vscrollbar_buttons.png", "vscrollbar_bar.png", "listbox.png", "listbox_bar.png",
                                 "combobox.png", "groupbox.png", "spinner.png", "tabgroup_tab.png", "tabgroup_frame.png",
                                 "tabgroup_buttons.png", "progressbar_back.png", "progressbar_front.png"};
    BeginDrel2D();
    platform::SetClsColor(107, 158, 66);
    platform::Cls();
    platform::SetScale(2, 2);
    platform::SetBlend(platform::BlendAlpha);
    float x = 10, y = 10, rowHeight = 0;
    for (const char* file : files) {
        const auto image = platform::LoadImage(AppFile(std::string("theme/") + file));
        ASSERT_TRUE(image) << file;
        const float w = 2.f * platform::ImageWidth(image), h = 2.f * platform::ImageHeight(image);
        if (x + w > width - 10) x = 10, y += rowHeight + 10, rowHeight = 0;
        platform::DrawImage(image, x, y);
        x += w + 10;
        rowHeight = std::max(rowHeight, h);
    }
    platform::SetScale(1, 1);
    EndDrel2D();
    glFinish();
    SavePicture("theme_images.png");
    // The window frame comes first at (10, 10), twice its size: a transparent corner, its gold top
    // rim, the unfocused body's dark green face.
    EXPECT_TRUE(Near(At(10, 10), Rgb{107, 158, 66}, 2));
    EXPECT_TRUE(Near(At(10 + 60, 10 + 1), Rgb{197, 146, 58}, 2));
    EXPECT_TRUE(Near(At(10 + 60, 10 + 2 * 30), Rgb{16, 61, 0}, 2));
}

// The toolkit takes the generated theme as the game does: its fonts load, and the button image cut
// into its grid gives 8x8 frames: the top edge of frame set 0 is gold rim over dark green face, its
// top-left corner is clear at the very corner.
TEST_F(Preview, ToolkitLoadsTheThemeAndCutsTheButtonIntoItsFrames) {
    testsupport::TempAppFolder app;
    app.LinkFolder(std::string(PUGNARO_APP_DIR) + "/theme");
    app.LinkFolder(std::string(PUGNARO_APP_DIR) + "/fonts");
    vv_TVelvarn::Init("theme");
    EXPECT_TRUE(vv_TVelvarn::gadgetDefaultFont_Normal);
    const auto button = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("button.png"), 3, 15);
    vv_ResetModule();
    ASSERT_TRUE(button);
    EXPECT_EQ(platform::ImageWidth(button), 8);
    EXPECT_EQ(platform::ImageHeight(button), 8);
    BeginDrel2D();
    platform::SetClsColor(107, 158, 66);
    platform::Cls();
    platform::SetBlend(platform::BlendAlpha);
    platform::SetScale(8, 8);
    platform::DrawImage(button, 100, 100, 0);  // top-left corner
    platform::DrawImage(button, 164, 100, 1);  // top edge
    platform::DrawImage(button, 228, 100, 4);  // centre
    platform::SetScale(1, 1);
    EndDrel2D();
    glFinish();
    SavePicture("toolkit_button_frames.png");
    EXPECT_TRUE(Near(At(100 + 4, 100 + 4), Rgb{107, 158, 66}, 2)) << "clear corner";
    EXPECT_TRUE(Near(At(164 + 32, 100 + 4), Rgb{197, 146, 58}, 2)) << "top rim";
    EXPECT_TRUE(Near(At(164 + 32, 100 + 60), Rgb{238, 228, 196}, 2)) << "face below the rim";
    EXPECT_TRUE(Near(At(228 + 32, 100 + 32), Rgb{238, 228, 196}, 2)) << "centre";
}

}  // namespace
}  // namespace toolstest
