// Textures from image files: the cache and its key, filters, the path lookup, the alpha and mask
// passes, sizing, the mip chain, frames, cube maps, blank textures, back-buffer copies and freeing,
// checked on the texels OpenGL holds.
#include <filesystem>
#include <set>

#include "engine/TBrush.h"
#include "platform/FileSystem.h"
#include "platform/Pixmap.h"
#include "tests/engine/TextureFixture.h"

namespace fs = std::filesystem;

namespace {

const Texel redTexel{255, 0, 0, 255};

// Texels of a plain 4x4 RGB picture.
Texel Plain(int, int) { return Texel{200, 100, 50, 255}; }

}  // namespace

using TextureCache = TextureWindow;

TEST_F(TextureCache, SameFileAndFlagsGiveTheSameTextureOtherFlagsAnother) {
    // The filter's flags are or-ed into those of the load, not added: 1 | 9 is 9 and 3 | 9 is 11.
    TextureFilter("", 9);
    WritePlainPng("a.png");
    auto first = LoadTexture("a.png", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadTexture("a.png", 1), first);
    auto second = LoadTexture("a.png", 3);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->flags, 9);
    EXPECT_EQ(second->flags, 11);
    EXPECT_EQ(TTexture::tex_list.size(), 2u);
}

// Each setting of the key, changed on the cached texture, makes the next load a new texture.
TEST_F(TextureCache, ChangingAKeySettingMakesTheNextLoadANewTexture) {
    WritePlainPng("a.png");
    const std::vector<std::pair<const char*, std::function<void(TTexture&)>>> changes = {
        {"blend", [](TTexture& t) { t.TextureBlend(3); }},
        {"scale", [](TTexture& t) { t.ScaleTexture(2, 1); }},
        {"position", [](TTexture& t) { t.PositionTexture(0, 0.5f); }},
        {"rotation", [](TTexture& t) { t.RotateTexture(10); }},
    };
    // Each pass starts from a texture with default settings: the second load of one pass makes a
    // fresh one, which the first load of the next pass finds in the cache. A change therefore
    // never piles up on an earlier one.
    for (const auto& [name, change] : changes) {
        auto loaded = LoadTexture("a.png", 0);
        ASSERT_NE(loaded, nullptr) << name;
        change(*loaded);
        EXPECT_NE(LoadTexture("a.png", 0), loaded) << name;
    }
}

TEST_F(TextureCache, TheUvSetTakesNoPartInTheKey) {
    WritePlainPng("a.png");
    auto first = LoadTexture("a.png", 0);
    auto prepared = std::make_shared<TTexture>();
    // The cached texture is returned in place of the prepared one, so the caller's coords value is
    // dropped and the result still has 0.
    prepared->coords = 1;
    auto second = TTexture::LoadTexture("a.png", 0, prepared);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->coords, 0);
}

// A texture prepared by the caller keeps its settings and takes part in the key with them.
TEST_F(TextureCache, APreparedTextureIsFilledAndListed) {
    WritePlainPng("a.png");
    auto prepared = std::make_shared<TTexture>();
    prepared->blend = 3;
    // u_scale holds the reciprocal of the factor given to ScaleTexture, so 0.5 is what a factor of
    // 2 would store.
    prepared->u_scale = 0.5f;
    auto loaded = TTexture::LoadTexture("a.png", 0, prepared);
    EXPECT_EQ(loaded, prepared);
    EXPECT_EQ(loaded->blend, 3);
    EXPECT_EQ(TTexture::tex_list.back(), prepared);
    // A plain load asks for the default blend and scale, so it does not match the prepared texture
    // and gets one of its own.
    EXPECT_NE(LoadTexture("a.png", 0), prepared);
}

TEST_F(TextureCache, AFilterReachesLaterLoadsWhoseNameHoldsItsText) {
    WritePlainPng("brick-masked.png");
    WritePlainPng("brick.png");
    TextureFilter("masked", 4);
    EXPECT_EQ(LoadTexture("brick-masked.png", 1)->flags, 5);
    EXPECT_EQ(LoadTexture("brick.png", 1)->flags, 1);
    // The cache already holds brick.png with flags 1, yet the load gives 1 | 16 = 17: filters join
    // the flags before the cache is searched, so a texture cached earlier is neither returned nor
    // altered.
    TextureFilter("", 16);
    EXPECT_EQ(LoadTexture("brick.png", 1)->flags, 17);
    ClearTextureFilters();
    EXPECT_EQ(LoadTexture("brick.png", 1)->flags, 1);
}

// A filter that adds the cube-map flag comes too late to make the load a cube map.
TEST_F(TextureCache, AFilterDoesNotTurnALoadIntoACubeMap) {
    WritePlainPng("strip.png", 12, 2);
    TextureFilter("strip", 128);
    auto tex = LoadTexture("strip.png", 0);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->flags, 128);
    // The width 12 rounds up to the power of two 16; as a cube map, each face would have been 12 /
    // 6 = 2 wide.
    EXPECT_EQ(tex->width, 16);  // one 2D frame of the whole strip
}

TEST_F(TextureCache, EachGraphicsStartUpAddsTheColourAndMipmapFilter) {
    Graphics3D(800, 600, 0, 2, 60);
    Graphics3D(800, 600, 0, 2, 60);
    // Equal filters are not merged, so the list grows with each start-up. The result of a load
    // stays the same, since or-ing 9 in twice still gives 9.
    ASSERT_EQ(TTextureFilter::filter_list.size(), 2u);
    for (const auto& f : TTextureFilter::filter_list) {
        EXPECT_EQ(f.text, "");
        EXPECT_EQ(f.flags, 9);
    }
}

using TexturePath = TextureWindow;

TEST_F(TexturePath, AMissingFolderFallsBackToTheBareName) {
    WritePlainPng("c.png");
    // Both kinds of slash separate folders, also when mixed in one path. None of these folders
    // exists, so each load ends at the c.png in the current folder.
    for (const std::string path : {"a/b/c.png", "x\\y\\c.png", "a\\b/c.png"}) {
        auto tex = LoadTexture(path, 0);
        ASSERT_NE(tex, nullptr) << path;
        EXPECT_EQ(tex->file, "c.png");
        EXPECT_EQ(TextureName(tex), platform::CurrentDir() + "/c.png");
    }
}

TEST_F(TexturePath, AnExistingPathIsKept) {
    fs::create_directories("sub");
    WritePlainPng("sub/c.png");
    auto tex = LoadTexture("sub/c.png", 0);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->file, "sub/c.png");
    // The file field keeps the name that was found, here a relative one, while TextureName gives
    // the full path; a load by full path gives that same path.
    const std::string absolute = platform::CurrentDir() + "/sub/c.png";
    EXPECT_EQ(TextureName(tex), absolute);
    EXPECT_EQ(TextureName(LoadTexture(absolute, 0)), absolute);
}

TEST_F(TexturePath, AbsoluteNamesStayAndBackslashesTurn) {
    const std::string here = platform::CurrentDir();
    EXPECT_EQ(TTexture::FileAbs("/data/x.png"), "/data/x.png");
    // A drive letter makes a name absolute too, so the current folder is not put in front. None of
    // the files named in this test is created, so the answer does not depend on their existence.
    EXPECT_EQ(TTexture::FileAbs("C:\\data\\x.png"), "C:/data/x.png");
    EXPECT_EQ(TTexture::FileAbs("x.png"), here + "/x.png");
    EXPECT_EQ(TTexture::FileAbs("a\\x.png"), here + "/a/x.png");
}

TEST_F(TexturePath, AMissingFileGivesNoTextureAndOneDebugLine) {
    const std::size_t before = TTexture::tex_list.size();
    EXPECT_EQ(LoadTexture("gone/none.png", 0), nullptr);
    // The message names the bare file, since that is the last name tried once the folder has
    // failed.
    EXPECT_TRUE(Logged("ERROR: Cannot find texture: none.png"));
    EXPECT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(TTexture::tex_list.size(), before);
    EXPECT_EQ(LoadAnimTexture("none.png", 128, 0, 0, 0, 1), nullptr);
    EXPECT_EQ(TTexture::tex_list.size(), before);
}

// Unreadable images give no texture and leave the cache as it was.
TEST_F(TexturePath, ACorruptOrTruncatedImageGivesNoTexture) {
    WritePng("whole.png", 16, 16, Plain);
    // The picture is encoded in memory, three bytes a pixel for colour type 2, so that its bytes
    // can be cut at chosen lengths.
    auto bytes = testsupport::EncodePng([] {
        testsupport::PngSpec spec;
        spec.width = spec.height = 16;
        spec.colorType = 2;
        spec.rows.assign(16 * 16 * 3, 7);
        return spec;
    }());
    // The cuts fall at different stages of decoding: half the data, 40 bytes, which is just past
    // the 8-byte signature and 25-byte header chunk, the signature alone, and an empty file.
    for (std::size_t keep : {bytes.size() / 2, std::size_t{40}, std::size_t{8}, std::size_t{0}}) {
        testsupport::WriteBytes("cut.png",
                                std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + long(keep)));
        EXPECT_EQ(LoadTexture("cut.png", 0), nullptr) << keep;
        // The cube-map path is tried on the same damaged file, as it must turn it down as well.
        EXPECT_EQ(LoadTexture("cut.png", 128), nullptr) << keep;
        EXPECT_TRUE(TTexture::tex_list.empty()) << keep;
    }
    // A folder with an image's name passes a plain existence test but cannot be read as a picture.
    fs::create_directories("folder.png");
    EXPECT_EQ(LoadTexture("folder.png", 0), nullptr);
    EXPECT_TRUE(TTexture::tex_list.empty());
}

using TexturePixels = TextureWindow;

TEST_F(TexturePixels, PowerOfTwoSizes) {
    // The result is the smallest power of two that is not below n, and 1 for zero and negative
    // sizes.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {-5, 1}};
    for (auto [n, expected] : cases) EXPECT_EQ(TTexture::Pow2Size(n), expected) << n;
    WritePng("odd.png", 100, 50, Plain);
    auto tex = LoadTexture("odd.png", 0);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(TextureWidth(tex), 128);
    EXPECT_EQ(TextureHeight(tex), 64);
    EXPECT_EQ(Texels(tex->gltex[0]).size(), 128u * 64u);
    // The picture has one colour, so stretching it from 100x50 to 128x64 must leave that colour
    // unchanged.
    EXPECT_EQ(Texels(tex->gltex[0])[64 * 32 + 64], (Texel{200, 100, 50, 255}));
}

TEST_F(TexturePixels, AlphaFromBrightnessIsTheMeanOfTheChannels) {
    auto p = platform::Pixmap::Create(3, 1, platform::PixelFormat::RGB888);
    // The means round down: (30 + 60 + 91) / 3 is 60 and (1 + 1 + 0) / 3 is 0.
    const std::uint8_t rgb[] = {30, 60, 91, 1, 1, 0, 255, 255, 255};
    // The nine bytes can be copied in one run because the pixmap has a single row, so padding
    // between rows plays no part.
    std::copy(std::begin(rgb), std::end(rgb), p->Pixels());
    auto a = TTexture::ApplyAlpha(p);
    ASSERT_EQ(a->Format(), platform::PixelFormat::RGBA8888);
    EXPECT_EQ(a->PixelPtr(0, 0)[3], 60);
    EXPECT_EQ(a->PixelPtr(1, 0)[3], 0);
    EXPECT_EQ(a->PixelPtr(2, 0)[3], 255);
    EXPECT_EQ(a->PixelPtr(0, 0)[0], 30);
    // The pass returns a new pixmap and leaves its source as it was.
    EXPECT_EQ(p->Format(), platform::PixelFormat::RGB888);
}

// A 2x1 picture of a grey (30, 60, 91) pixel and a black one, alpha 77 where the file has alpha.
TEST_F(TexturePixels, AlphaAndMaskPassesReachTheUploadedTexels) {
    const Colour picture = [](int x, int) { return x == 0 ? Texel{30, 60, 91, 77} : Texel{0, 0, 0, 77}; };
    WritePng("rgb.png", 2, 1, picture);
    WritePng("rgba.png", 2, 1, picture, true);
    // Flag 2 takes alpha from the brightness, 181 / 3 = 60 for the grey pixel, but keeps the alpha
    // of a file that has one. Flag 4 makes black clear and everything else solid, replacing the
    // file's 77. With both, as in 6, the mask decides: the grey pixel gets 255, not 60.
    struct Row {
        const char* file;
        int flags;
        int alpha0, alpha1;
    } rows[] = {
        {"rgb.png", 0, 255, 255}, {"rgb.png", 2, 60, 0},   {"rgb.png", 4, 255, 0},  {"rgb.png", 6, 255, 0},
        {"rgba.png", 0, 77, 77},  {"rgba.png", 2, 77, 77}, {"rgba.png", 4, 255, 0},
    };
    for (const Row& r : rows) {
        auto tex = LoadTexture(r.file, r.flags);
        ASSERT_NE(tex, nullptr);
        const auto texels = Texels(tex->gltex[0]);
        ASSERT_EQ(texels.size(), 2u);
        EXPECT_EQ(texels[0], (Texel{30, 60, 91, r.alpha0})) << r.file << " " << r.flags;
        EXPECT_EQ(texels[1], (Texel{0, 0, 0, r.alpha1})) << r.file << " " << r.flags;
    }
}

// Each level halves the last one and holds its resampling, down to 1x1.
TEST_F(TexturePixels, TheMipChainResamplesEachLevelFromThePreviousOne) {
    // The factors keep each channel within a byte, at most 63 * 4 = 252 and 31 * 8 = 248, while
    // making neighbouring pixels differ, so a shifted or wrongly filtered level shows up.
    WritePng("mip.png", 64, 32, [](int x, int y) { return Texel{x * 4, y * 8, (x ^ y) & 0xff, 255}; });
    auto tex = LoadTexture("mip.png", 8);
    ASSERT_NE(tex, nullptr);
    // The count leaves out level 0: 64 halves six times to reach 1, so there are seven levels, 0
    // to 6.
    EXPECT_EQ(tex->CountMipmaps(), 6);
    auto level = platform::Pixmap::Load("mip.png")->Convert(platform::PixelFormat::RGBA8888);
    for (int n = 0; n <= 6; ++n) {
        // Resizing the last level, not the original, matters for the exact comparison below, as
        // repeated filtering rounds differently. The lower bound of 1 is needed at level 6, where
        // the height, already 1, would halve to 0.
        if (n > 0) level = level->Resize(std::max(1, level->Width() / 2), std::max(1, level->Height() / 2));
        int w = 0, h = 0;
        const auto texels = Texels(tex->gltex[0], n, w, h);
        ASSERT_EQ(w, 64 >> n) << n;
        ASSERT_EQ(h, std::max(1, 32 >> n)) << n;
        EXPECT_EQ(tex->MipmapWidth(n), w);
        EXPECT_EQ(tex->MipmapHeight(n), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = level->PixelPtr(x, y);
                // ASSERT stops at the first wrong texel, which spares the log thousands of
                // repeats.
                ASSERT_EQ(texels[std::size_t(y * w + x)], (Texel{p[0], p[1], p[2], p[3]}))
                    << n << " " << x << "," << y;
            }
    }
    // Levels outside 0 to 6 have no size and give 0 instead of an error.
    EXPECT_EQ(tex->MipmapWidth(-1), 0);
    EXPECT_EQ(tex->MipmapWidth(7), 0);
}

TEST_F(TexturePixels, WithoutFlag8OnlyLevel0IsUploaded) {
    WritePng("wide.png", 256, 64, Plain);
    // The longer side sets the count: 256 halves eight times to reach 1, while 64 would give six.
    EXPECT_EQ(LoadTexture("wide.png", 8)->CountMipmaps(), 8);
    auto plain = LoadTexture("wide.png", 0);
    EXPECT_EQ(plain->CountMipmaps(), 0);
    EXPECT_EQ(plain->MipmapWidth(0), 256);
    EXPECT_EQ(plain->MipmapWidth(1), 0);
}

TEST_F(TexturePixels, UploadsLeaveTheUnpackRowLengthAt0) {
    WritePng("grid.png", 128, 64, Plain);
    ASSERT_NE(LoadAnimTexture("grid.png", 8, 32, 32, 0, 8), nullptr);
    // The row length belongs to the context, not to a texture. If the 128 of the sheet were left
    // behind, later uploads of narrower pictures would step through memory with the wrong stride.
    EXPECT_EQ(testsupport::GLInteger(GL_UNPACK_ROW_LENGTH), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

using TextureFrames = TextureWindow;

namespace {

// A 128x64 picture of a 4x2 grid of 32x32 cells, each its own colour.
Texel CellColour(int column, int row) { return Texel{40 + 50 * column, 100 * row, 7, 255}; }
// Pixel (70, 40) lies in column 2, row 1, and so gets red 40 + 50 * 2 = 140 and green 100.
Texel Cells(int x, int y) { return CellColour(x / 32, y / 32); }

}  // namespace

TEST_F(TextureFrames, EachFrameHoldsItsCellOfTheGrid) {
    WritePng("grid.png", 128, 64, Cells);
    auto tex = LoadAnimTexture("grid.png", 0, 32, 32, 2, 4);
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(tex->no_frames, 4);
    ASSERT_EQ(tex->gltex.size(), 4u);
    EXPECT_EQ(TextureWidth(tex), 32);
    // Cells are numbered along a row and then down. Starting at 2, the four frames are cells 2 to
    // 5, and cell 4 wraps to column 4 % 4 = 0 of row 4 / 4 = 1.
    const std::pair<int, int> cells[] = {{2, 0}, {3, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        int w = 0, h = 0;
        const auto texels = Texels(tex->gltex[std::size_t(i)], 0, w, h);
        ASSERT_EQ(w, 32);
        ASSERT_EQ(h, 32);
        const Texel want = CellColour(cells[i].first, cells[i].second);
        // The first, last and middle texels together show that no neighbouring cell has leaked
        // into the frame.
        EXPECT_EQ(texels.front(), want) << i;
        EXPECT_EQ(texels.back(), want) << i;
        EXPECT_EQ(texels[32 * 16 + 16], want) << i;
    }
}

TEST_F(TextureFrames, FramesThatDoNotFitGiveNoTexture) {
    WritePng("grid.png", 128, 64, Cells);
    // The sheet has 4 * 2 = 8 cells of 32x32. The rows cover zero and negative sizes, frames one
    // pixel larger than the sheet, empty or negative counts, a negative start, and ranges past the
    // end, such as 5 + 4 = 9.
    struct Row {
        int w, h, first, count;
    } rows[] = {
        {0, 32, 0, 1},  {32, 0, 0, 1},   {-32, 32, 0, 1}, {32, -32, 0, 1}, {129, 32, 0, 1}, {32, 65, 0, 1},
        {32, 32, 0, 0}, {32, 32, 0, -1}, {32, 32, -1, 1}, {32, 32, 5, 4},  {32, 32, 0, 9},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LoadAnimTexture("grid.png", 0, r.w, r.h, r.first, r.count), nullptr)
            << r.w << " " << r.h << " " << r.first << " " << r.count;
        EXPECT_TRUE(TTexture::tex_list.empty());
    }
    // The limit itself is allowed: 4 + 4 = 8 uses the sheet up to its last cell.
    EXPECT_NE(LoadAnimTexture("grid.png", 0, 32, 32, 4, 4), nullptr);
}

using CubeMap = TextureWindow;

namespace {

// Red rises from 20 to 220 while green falls from 255 to 55 over the six faces, so each is
// distinct and stays within a byte.
Texel FaceColour(int face) { return Texel{20 + 40 * face, 255 - 40 * face, 9, 255}; }

}  // namespace

TEST_F(CubeMap, AStripOfSixFacesFillsTheSixTargets) {
    WritePng("strip.png", 600, 100, [](int x, int) { return FaceColour(x / 100); });
    auto tex = LoadTexture("strip.png", 128 | 8);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->no_frames, 1);
    // The cube map keeps level 0 alone, although flag 8 was asked for.
    EXPECT_EQ(tex->CountMipmaps(), 0);
    EXPECT_EQ(TextureWidth(tex), 128);
    EXPECT_EQ(TextureHeight(tex), 128);
    ASSERT_EQ(tex->gltex.size(), 1u);
    // Listed in strip order: the face at position i from the left goes to targets[i].
    const GLenum targets[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y};
    for (int face = 0; face < 6; ++face) {
        int w = 0, h = 0;
        const auto texels = Texels(tex->gltex[0], 0, w, h, targets[face]);
        ASSERT_EQ(w, 128);
        EXPECT_EQ(texels[128 * 64 + 64], FaceColour(face)) << face;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(CubeMap, AStripTooNarrowForSixFacesGivesNoTexture) {
    // In whole numbers 5 / 6 is 0, so no face would have any width.
    WritePng("thin.png", 5, 4, Plain);
    EXPECT_EQ(LoadTexture("thin.png", 128), nullptr);
    EXPECT_TRUE(TTexture::tex_list.empty());
}

using BlankTexture = TextureWindow;

TEST_F(BlankTexture, FramesOfTheGivenSizeFiltersLeftOut) {
    TextureFilter("", 8);
    auto tex = CreateTexture(16, 8, 1, 3);
    ASSERT_NE(tex, nullptr);
    // A load would have picked up the filter's 8 and ended with flags 9.
    EXPECT_EQ(tex->flags, 1);
    EXPECT_EQ(tex->no_frames, 3);
    ASSERT_EQ(tex->gltex.size(), 3u);
    // A set drops duplicates, so a size of 3 means that each frame has its own OpenGL name.
    EXPECT_EQ(std::set<unsigned>(tex->gltex.begin(), tex->gltex.end()).size(), 3u);
    EXPECT_EQ(tex->file, "");
    // The frames share one pixmap, side by side: 3 * 16 = 48.
    EXPECT_EQ(tex->pixmap->Width(), 48);
    EXPECT_EQ(TTexture::tex_list.back(), tex);
    EXPECT_EQ(Texels(tex->gltex[2]).size(), 16u * 8u);
    // A second blank texture of the same size is its own texture.
    EXPECT_NE(CreateTexture(16, 8, 1, 3), tex);
}

TEST_F(BlankTexture, Flag128MakesACubeMapAndBadSizesNothing) {
    auto cube = CreateTexture(32, 32, 128, 5);
    ASSERT_NE(cube, nullptr);
    // The frame count of 5 is ignored for a cube map, whose pixmap holds the six faces in a row, 6
    // * 32 = 192.
    EXPECT_EQ(cube->no_frames, 1);
    EXPECT_EQ(cube->pixmap->Width(), 192);
    int w = 0, h = 0;
    Texels(cube->gltex[0], 0, w, h, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y);
    EXPECT_EQ(w, 32);
    const std::size_t listed = TTexture::tex_list.size();
    EXPECT_EQ(CreateTexture(0, 8, 0, 1), nullptr);
    EXPECT_EQ(CreateTexture(8, -1, 0, 1), nullptr);
    EXPECT_EQ(CreateTexture(8, 8, 0, 0), nullptr);
    // Each frame would have 2^40 pixels, far past what a 32-bit int can count; the request must be
    // refused before any size is used.
    EXPECT_EQ(CreateTexture(1 << 20, 1 << 20, 0, 4), nullptr);
    EXPECT_EQ(TTexture::tex_list.size(), listed);
}

// The screen's top-left 256x256 corner: red above a blue rest.
TEST_F(BlankTexture, BackBufferToTexCopiesTheTopLeftCorner) {
    FillWindow(blue);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts window rows from the bottom, so the top 128 of 600 rows start at 472.
    glScissor(0, 600 - 128, 800, 128);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Opens the scissor to the full window again, so the narrow band does not limit later drawing.
    glScissor(0, 0, 800, 600);
    auto tex = CreateTexture(256, 256, 0, 2);
    BackBufferToTex(tex, 0, 1);
    const auto texels = Texels(tex->gltex[1]);
    // Row 0 of the texture is the bottom row of the copied rectangle (OpenGL's rows go upwards).
    EXPECT_EQ(texels[0], (Texel{0, 0, 255, 255}));
    // The copy takes window rows 344 to 599, so texture row r is window row 344 + r and red starts
    // at row 472 - 344 = 128. The checks stay just clear of that edge.
    EXPECT_EQ(texels[255 * 256 + 10], redTexel);
    EXPECT_EQ(texels[129 * 256 + 10], redTexel);
    EXPECT_EQ(texels[126 * 256 + 10], (Texel{0, 0, 255, 255}));
    // A frame the texture does not have copies nothing.
    BackBufferToTex(tex, 0, 2);
    BackBufferToTex(tex, 0, -1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A cube map's copy goes to the face SetCubeFace chose, where 4 and 5 are the reverse of the strip's
// order; a face outside 0..5 takes nothing. Blank faces start black and clear.
TEST_F(BlankTexture, BackBufferToTexFillsTheChosenCubeFace) {
    FillWindow(red);
    const GLenum faces[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                             GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                             GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y};
    for (int chosen : {0, 3, 4, 5, 6, -1}) {
        // A fresh cube map in each pass means that a face turned red earlier cannot be mistaken
        // for this pass's copy.
        auto cube = CreateTexture(16, 16, 128, 1);
        SetCubeFace(cube, chosen);
        BackBufferToTex(cube, 0, 0);
        for (int f = 0; f < 6; ++f) {
            int w = 0, h = 0;
            const auto texels = Texels(cube->gltex[0], 0, w, h, faces[f]);
            ASSERT_EQ(texels.size(), 256u);
            // Texel 136 is the middle one, 8 * 16 + 8. For the choices 6 and -1 no face matches,
            // so all six must still be blank.
            EXPECT_EQ(texels[136], f == chosen ? redTexel : (Texel{0, 0, 0, 0})) << chosen << " " << f;
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

using TextureFree = TextureWindow;

TEST_F(TextureFree, FreeingDeletesItsTexturesAndTakesItOutOfTheCache) {
    WritePlainPng("a.png");
    auto tex = LoadAnimTexture("a.png", 8, 2, 2, 0, 4);
    ASSERT_NE(tex, nullptr);
    // Copied first, because freeing empties gltex and the names would be lost to the checks below.
    const auto names = tex->gltex;
    for (unsigned n : names) EXPECT_TRUE(glIsTexture(n));
    FreeTexture(tex);
    for (unsigned n : names) EXPECT_FALSE(glIsTexture(n));
    EXPECT_TRUE(tex->gltex.empty());
    EXPECT_EQ(tex->pixmap, nullptr);
    // The frame count outlives the textures, so after a free it says nothing about the size of
    // gltex.
    EXPECT_EQ(tex->no_frames, 4);
    EXPECT_TRUE(TTexture::tex_list.empty());
    // tex still holds the old object, so its address cannot be reused and a differing pointer
    // really means a new texture.
    EXPECT_NE(LoadTexture("a.png", 8), tex);
}

// A listed texture given to a load of its own file and settings is read afresh in place: it shows
// the file as it is now and lets go of the textures of its last load.
TEST_F(TextureFree, ALoadInPlaceReplacesTheTexturesOfTheLastLoad) {
    WritePlainPng("a.png", 4, 4, Texel{10, 20, 30, 255});
    auto tex = LoadTexture("a.png", 0);
    ASSERT_NE(tex, nullptr);
    const unsigned old = tex->gltex[0];
    WritePlainPng("a.png", 4, 4, Texel{90, 80, 70, 255});
    EXPECT_EQ(TTexture::LoadTexture("a.png", 0, tex), tex);
    EXPECT_EQ(TTexture::tex_list.size(), 1u);
    ASSERT_EQ(tex->gltex.size(), 1u);
    // OpenGL may hand a deleted name straight back for the new texture, so a live old name counts
    // as a leak just when the new one differs.
    EXPECT_FALSE(glIsTexture(old) && old != tex->gltex[0]);
    EXPECT_EQ(Texels(tex->gltex[0])[5], (Texel{90, 80, 70, 255}));
}

// A reload in place that cannot read the file takes the texture out of the cache, where nothing would
// free it any more, so it lets go of its OpenGL textures at once.
TEST_F(TextureFree, AFailedLoadInPlaceLeavesNoTextureBehind) {
    WritePlainPng("a.png");
    auto tex = LoadAnimTexture("a.png", 8, 2, 2, 0, 2);
    ASSERT_NE(tex, nullptr);
    const auto names = tex->gltex;
    // Ten bytes without an image signature: the file is found, but decoding it fails.
    testsupport::WriteBytes("a.png", std::vector<std::uint8_t>(10, 7));
    EXPECT_EQ(TTexture::LoadTexture("a.png", 8, tex), nullptr);
    EXPECT_TRUE(TTexture::tex_list.empty());
    for (unsigned n : names) EXPECT_FALSE(glIsTexture(n)) << n;
}

TEST_F(TextureFree, LoadAndFreeCyclesLeaveNoTextureBehind) {
    WritePlainPng("a.png", 64, 64);
    std::set<unsigned> seen;
    // Counts the names from all passes so far that are still textures. OpenGL may reuse names, so
    // the set can stay small without hiding a leak.
    auto live = [&seen] {
        int n = 0;
        for (unsigned name : seen) n += glIsTexture(name) ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 100; ++i) {
        auto tex = LoadTexture("a.png", 8);
        ASSERT_NE(tex, nullptr);
        seen.insert(tex->gltex.begin(), tex->gltex.end());
        EXPECT_EQ(live(), 1);
        FreeTexture(tex);
        EXPECT_EQ(live(), 0);
    }
}

TEST_F(TextureFree, ClearWorldFreesEveryCachedTexture) {
    WritePlainPng("a.png");
    auto tex = LoadTexture("a.png", 0);
    auto blank = CreateTexture(4, 4, 0, 1);
    const unsigned name = tex->gltex[0];
    // The third argument alone is set, and the textures go with it.
    ClearWorld(0, 0, 1);
    EXPECT_TRUE(TTexture::tex_list.empty());
    EXPECT_FALSE(glIsTexture(name));
    // The object lives on because the test still holds it, but it has lost its OpenGL textures.
    EXPECT_TRUE(blank->gltex.empty());
}

TEST_F(TextureFree, BrushesHoldTheirTexturesInTheSlots) {
    WritePlainPng("a.png");
    auto brush = LoadBrush("a.png", 0, 1, 1);
    ASSERT_NE(brush->tex[0], nullptr);
    // The brush shares the cached texture instead of holding a copy of its own.
    EXPECT_EQ(brush->tex[0], TTexture::tex_list.front());
    EXPECT_EQ(GetBrushTexture(brush, 0), brush->tex[0]);
    // An empty slot, index 8 and a null brush all give a null texture.
    EXPECT_EQ(GetBrushTexture(brush, 1), nullptr);
    EXPECT_EQ(GetBrushTexture(brush, 8), nullptr);
    EXPECT_EQ(GetBrushTexture(nullptr, 0), nullptr);
}

TEST(TextureSettings, SettersStoreWhatTheTextureMatrixApplies) {
    TTexture t;
    t.ScaleTexture(2, 4);
    EXPECT_EQ(t.u_scale, 0.5f);
    EXPECT_EQ(t.v_scale, 0.25f);
    t.PositionTexture(0.25f, -1);
    EXPECT_EQ(t.u_pos, -0.25f);
    EXPECT_EQ(t.v_pos, 1.0f);
    t.RotateTexture(30);
    t.TextureBlend(5);
    t.TextureCoords(1);
    t.SetCubeFace(3);
    t.SetCubeMode(2);
    EXPECT_EQ(t.angle, 30.0f);
    EXPECT_EQ(t.blend, 5);
    EXPECT_EQ(t.coords, 1);
    EXPECT_EQ(t.cube_face, 3);
    EXPECT_EQ(t.cube_mode, 2);
}
