/*
 * Tests THardwareInfo without a window: a Readings value stands in for the driver's answers, Take
 * turns it into static fields and support flags, and Report and DisplayInfo turn those into text.
 * Because the fields are static, the fixture takes empty readings before each test, so nothing
 * carries over. The flags table pairs an extension name with the flag it drives, and several tests
 * loop over it. Expected reports are put together by ReportWith. DisplayInfo writes to a relative
 * file name, so its tests set up a TempAppFolder first.
 */
#include "engine/THardwareInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/MesaExtensionText.h"
#include "tests/support/TempAppFolder.h"

namespace {

using Lines = std::vector<std::string>;

// flag points at the static field itself, so reading through it gives the value left by the latest
// Take.
struct FlagCase {
    const char* extension;
    int* flag;
};

// A new support flag needs a row here, or the loops below neither test it nor notice when another
// extension sets it by mistake.
const FlagCase flags[] = {
    {"GL_ARB_vertex_buffer_object", &THardwareInfo::VBOSupport},
    {"GL_ARB_texture_compression", &THardwareInfo::GLTCSupport},
    {"GL_EXT_texture_compression_s3tc", &THardwareInfo::S3TCSupport},
    {"GL_EXT_texture_filter_anisotropic", &THardwareInfo::AnIsoSupport},
    {"GL_ARB_multitexture", &THardwareInfo::MultiTexSupport},
    {"GL_EXT_texture_env_combine", &THardwareInfo::TexBlendSupport},
    {"GL_ARB_texture_cube_map", &THardwareInfo::CubemapSupport},
    {"GL_ARB_depth_texture", &THardwareInfo::DepthmapSupport},
    {"GL_ARB_vertex_program", &THardwareInfo::VPSupport},
    {"GL_ARB_fragment_program", &THardwareInfo::FPSupport},
    {"GL_ARB_shader_objects", &THardwareInfo::ShaderSupport},
    {"GL_ARB_vertex_shader", &THardwareInfo::VSSupport},
    {"GL_ARB_fragment_shader", &THardwareInfo::FSSupport},
    {"GL_ARB_shading_language_100", &THardwareInfo::SLSupport},
};

// The other readings keep their defaults, which is why the reports made after this call are
// compared with emptyHead.
void TakeExtensions(const std::string& extensions) {
    THardwareInfo::Readings readings;
    readings.extensions = extensions;
    THardwareInfo::Take(readings);
}

// The report's lines for the given extension lines, around the fixed head and tail.
Lines ReportWith(const Lines& head, const Lines& extensionLines) {
    Lines lines = head;
    lines.insert(lines.end(), extensionLines.begin(), extensionLines.end());
    lines.push_back("");
    lines.push_back("- Ready -");
    return lines;
}

// The labels keep their padding when the value is empty, so the trailing spaces are part of the
// expected text.
const Lines emptyHead = {"Trimesa Hardwareinfo:", "", "Vendor:         ",     "Renderer:       ",
                         "OpenGL-Version: ",      "", "Max Texture Units: 0", "Max Texture Size:  0",
                         "Max Lights:        0",  "", "OpenGL Extensions:"};

class HardwareInfo : public testing::Test {
  protected:
    void SetUp() override { THardwareInfo::Take({}); }
};

}  // namespace

TEST_F(HardwareInfo, EachFlagFollowsItsOwnExtension) {
    for (const FlagCase& tested : flags) {
        // The shader flag also needs both shader stages.
        std::string text = std::string("GL_EXT_abgr ") + tested.extension + " GL_EXT_bgra";
        // With the two stages added, their own flags come on as well, which the condition for
        // expected allows for.
        if (tested.flag == &THardwareInfo::ShaderSupport)
            text += " GL_ARB_vertex_shader GL_ARB_fragment_shader";
        TakeExtensions(text);
        for (const FlagCase& other : flags) {
            // Checks every pair of rows, so two flags swapped by mistake are caught: the text with
            // GL_ARB_vertex_shader must set VSSupport and leave the other thirteen at 0.
            const bool expected =
                other.flag == tested.flag ||
                (tested.flag == &THardwareInfo::ShaderSupport &&
                 (other.flag == &THardwareInfo::VSSupport || other.flag == &THardwareInfo::FSSupport));
            EXPECT_EQ(*other.flag, expected ? 1 : 0) << "text " << text << ", flag of " << other.extension;
        }
    }
}

TEST_F(HardwareInfo, MesaTextReportsEveryExtension) {
    THardwareInfo::Readings readings;
    readings.extensions = mesaExtensionText;
    readings.maxTextures = 8;
    readings.maxTexSize = 16384;
    readings.maxLights = 8;
    THardwareInfo::Take(readings);
    for (const FlagCase& c : flags) EXPECT_EQ(*c.flag, 1) << c.extension;
    EXPECT_EQ(THardwareInfo::MaxTextures, 8);
    EXPECT_EQ(THardwareInfo::MaxTexSize, 16384);
    EXPECT_EQ(THardwareInfo::MaxLights, 8);
    EXPECT_EQ(THardwareInfo::Extensions, mesaExtensionText);
}

TEST_F(HardwareInfo, LongerNamesDoNotCount) {
    // The words here contain a known name with something added, or differ from one in a letter or
    // in case. A plain substring search would wrongly set VBOSupport for the first word, so names
    // must match as whole words, case included.
    TakeExtensions(
        "GL_ARB_vertex_buffer_object_extra GL_ARB_texture_compression_bptc GL_XARB_multitexture "
        "gl_arb_depth_texture GL_ARB_texture_cube_map_array GL_ARB_fragment_program_shadow");
    for (const FlagCase& c : flags) EXPECT_EQ(*c.flag, 0) << c.extension;
}

TEST_F(HardwareInfo, NamesAreFoundAnywhereInTheText) {
    // The name stands alone, at the start, at the end and between double spaces. A search that
    // wanted a space on both sides would miss the first text.
    const char* texts[] = {"GL_ARB_multitexture", " GL_ARB_multitexture", "GL_A GL_ARB_multitexture",
                           "GL_ARB_multitexture GL_B ", "x  GL_ARB_multitexture  y"};
    for (const char* text : texts) {
        TakeExtensions(text);
        EXPECT_EQ(THardwareInfo::MultiTexSupport, 1) << "'" << text << "'";
    }
}

TEST_F(HardwareInfo, ShaderObjectsNeedBothShaderStages) {
    // The third row shows that the two stages without GL_ARB_shader_objects are not enough, and
    // the last that the order of the names does not matter.
    const struct {
        const char* text;
        int shader;
    } cases[] = {
        {"GL_ARB_shader_objects GL_ARB_vertex_shader", 0},
        {"GL_ARB_shader_objects GL_ARB_fragment_shader", 0},
        {"GL_ARB_vertex_shader GL_ARB_fragment_shader", 0},
        {"GL_ARB_fragment_shader GL_ARB_shader_objects GL_ARB_vertex_shader", 1},
    };
    for (const auto& c : cases) {
        TakeExtensions(c.text);
        EXPECT_EQ(THardwareInfo::ShaderSupport, c.shader) << c.text;
    }
}

TEST_F(HardwareInfo, EmptyExtensionTextFindsNothing) {
    TakeExtensions("");
    for (const FlagCase& c : flags) EXPECT_EQ(*c.flag, 0) << c.extension;
}

TEST_F(HardwareInfo, ReportBeforeAnyReadingHasEmptyTextsAndZeros) {
    // Without names there is no extension line at all: the heading is followed directly by the
    // blank line that closes the list.
    EXPECT_EQ(THardwareInfo::Report(), ReportWith(emptyHead, {}));
}

TEST_F(HardwareInfo, ReportLayout) {
    // The values follow the order of the fields: vendor, renderer, version, extensions, texture
    // units, texture size, lights. The three numbers differ, so a mix-up would show under the
    // wrong label.
    THardwareInfo::Readings readings{"Acme", "Fast GPU", "2.1 Compat", "GL_A GL_B ", 4, 2048, 8};
    THardwareInfo::Take(readings);
    const Lines head = {"Trimesa Hardwareinfo:",      "", "Vendor:         Acme", "Renderer:       Fast GPU",
                        "OpenGL-Version: 2.1 Compat", "", "Max Texture Units: 4", "Max Texture Size:  2048",
                        "Max Lights:        8",       "", "OpenGL Extensions:"};
    EXPECT_EQ(THardwareInfo::Report(), ReportWith(head, {"GL_A", "GL_B"}));
}

TEST_F(HardwareInfo, ReportListsOneExtensionPerLine) {
    // The text is split at each single space. A double or leading space therefore gives an empty
    // line, while one trailing space adds nothing.
    const struct {
        const char* text;
        Lines names;
    } cases[] = {
        // The last name is listed also without a trailing space.
        {"GL_A GL_B ", {"GL_A", "GL_B"}},
        {"GL_A GL_B", {"GL_A", "GL_B"}},
        {"GL_A  GL_B ", {"GL_A", "", "GL_B"}},
        {" GL_A", {"", "GL_A"}},
        {"GL_A", {"GL_A"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        TakeExtensions(c.text);
        EXPECT_EQ(THardwareInfo::Report(), ReportWith(emptyHead, c.names)) << "'" << c.text << "'";
    }
}

TEST_F(HardwareInfo, ReportOfTheMesaTextHasEveryName) {
    TakeExtensions(mesaExtensionText);
    const Lines report = THardwareInfo::Report();
    // 11 head lines, 302 names and 2 closing lines make 315. The assertion stops the test before
    // the indexing below could run past the end.
    ASSERT_EQ(report.size(), emptyHead.size() + 302 + 2);
    EXPECT_EQ(report[emptyHead.size()], "GL_ARB_multisample");
    EXPECT_EQ(report[emptyHead.size() + 301], "GL_NV_ES1_1_compatibility");
}

TEST_F(HardwareInfo, DisplayInfoToFileEndsLinesWithCrLf) {
    testsupport::TempAppFolder folder;
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // DisplayInfo opens the file. If the file were not truncated, the end of this longer text
    // would remain after the new report.
    std::ofstream("TrimesaLog.txt") << "an older report that is longer than the new one will be, by far";
    THardwareInfo::Readings readings{"V", "R", "1.0", "GL_A", 1, 64, 2};
    THardwareInfo::Take(readings);
    EXPECT_EQ(THardwareInfo::DisplayInfo(1), 0);
    // Binary mode keeps the \r characters; in text mode Windows would turn each \r\n into \n and
    // hide what is tested.
    std::ifstream file("TrimesaLog.txt", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(
        written,
        "Trimesa Hardwareinfo:\r\n\r\nVendor:         V\r\nRenderer:       R\r\nOpenGL-Version: 1.0\r\n\r\n"
        "Max Texture Units: 1\r\nMax Texture Size:  64\r\nMax Lights:        2\r\n\r\n"
        "OpenGL Extensions:\r\nGL_A\r\n\r\n- Ready -\r\n");
}

TEST_F(HardwareInfo, DisplayInfoToStandardOutput) {
    testsupport::TempAppFolder folder;
    TakeExtensions("GL_A ");
    testing::internal::CaptureStdout();
    EXPECT_EQ(THardwareInfo::DisplayInfo(0), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Standard output gets plain \n line ends, unlike the file with its \r\n.
    EXPECT_EQ(printed,
              "Trimesa Hardwareinfo:\n\nVendor:         \nRenderer:       \nOpenGL-Version: \n\n"
              "Max Texture Units: 0\nMax Texture Size:  0\nMax Lights:        0\n\n"
              "OpenGL Extensions:\nGL_A\n\n- Ready -\n");
    EXPECT_FALSE(std::filesystem::exists("TrimesaLog.txt"));
}

TEST_F(HardwareInfo, DisplayInfoWritesNothingWhenTheFileCannotBeOpened) {
    testsupport::TempAppFolder folder;
    // A folder with the log's name makes opening the file fail. DisplayInfo still returns 0, so
    // its result does not tell a caller whether the report was written.
    std::filesystem::create_directory("TrimesaLog.txt");
    EXPECT_EQ(THardwareInfo::DisplayInfo(1), 0);
    EXPECT_TRUE(std::filesystem::is_directory("TrimesaLog.txt"));
}
