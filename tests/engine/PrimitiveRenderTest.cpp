// The round primitives drawn lit: their silhouettes lie where their geometry puts them, and their
// smoothed normals face the light that shines from the camera.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/RenderFixture.h"

namespace {

// A window pixel, offset from the centre in pixels (y up).
struct Spot {
    int dx, dy;
};

struct Silhouette {
    std::string name;
    std::function<TMesh*()> make;
    std::vector<Spot> inside, outside;
    int centre;  // the least grey level at the centre
};

// Seen from 5 units: 400 pixels per unit at distance 1. The sphere's outline has a radius of 400 tan
// asin(1/5), about 82 pixels; the cylinder's sides are as far out at mid height and its front top edge,
// 4 units away, is 100 pixels up; the cone is 40 pixels wide each way at mid height, its apex at 80 pixels
// up and its front rim at 100 pixels down. The cone's apex normal points straight up, away from the light,
// so its side darkens towards the top.
const std::vector<Silhouette> shapes = {
    {"sphere",
     [] { return CreateSphere(16, nullptr); },
     {{0, 0}, {75, 0}, {-75, 0}, {0, 75}, {0, -75}, {50, 50}},
     {{88, 0}, {-88, 0}, {0, 88}, {0, -88}, {62, 62}},
     240},
    {"cylinder",
     [] { return CreateCylinder(16, 1, nullptr); },
     {{0, 0}, {72, 0}, {-72, 0}, {0, 92}, {0, -92}},
     {{90, 0}, {-90, 0}, {0, 108}, {0, -108}},
     240},
    {"cone",
     [] { return CreateCone(16, 1, nullptr); },
     {{0, 0}, {30, 0}, {-30, 0}, {0, 70}, {0, -90}},
     {{50, 0}, {-50, 0}, {0, 90}, {0, -110}, {40, 50}},
     100},
};

class PrimitiveRender : public RenderScene, public ::testing::WithParamInterface<Silhouette> {};

TEST_P(PrimitiveRender, SilhouetteLiesWhereTheGeometrySays) {
    AmbientLight(0, 0, 0);
    TCamera* cam = CameraAt(5);
    CameraClsColor(cam, 0, 0, 255);
    CreateLight(1, nullptr);  // shines along +z, from the camera's side
    GetParam().make();
    Frame();
    for (const Spot& s : GetParam().inside) {
        const Rgb got = At(400 + s.dx, 300 - s.dy);
        // White lit by white gives a grey level; the background is blue.
        EXPECT_TRUE(got.r == got.b && got.g == got.b) << "inside at " << s.dx << ", " << s.dy << ": " << got;
    }
    EXPECT_GE(At(400, 300).r, GetParam().centre);
    for (const Spot& s : GetParam().outside)
        EXPECT_TRUE(Near(At(400 + s.dx, 300 - s.dy), blue)) << "outside at " << s.dx << ", " << s.dy;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveRender, ::testing::ValuesIn(shapes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
