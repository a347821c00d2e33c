/*
 * Reads the current OpenGL context's texts and limits and derives the class's static values from
 * them. GetInfo gathers everything into a Readings and hands it to Take, which stores it and works
 * out the flags from the extension text. Report turns the stored values into lines, and
 * DisplayInfo writes those lines out, so both show empty texts and zeros until values have been
 * taken.
 */
#include "engine/THardwareInfo.h"

#include <GL/glew.h>

#include <cstdio>
#include <fstream>

#include "platform/Window.h"

namespace {

std::string ContextText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null when it fails, and building a std::string from null is undefined
    // behaviour.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int ContextLimit(GLenum name) {
    // A failed query leaves the variable untouched, so the limit then reads 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The extension text split at each space; two spaces in a row give an empty name, a trailing space
// none.
std::vector<std::string> ExtensionNames(const std::string& extensions) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    // For "a b " the cuts are at 1 and 3; pos then becomes 4, the size, and the loop ends without
    // a last empty name.
    while (pos < extensions.size()) {
        const std::size_t space = extensions.find(' ', pos);
        if (space == std::string::npos) {
            names.push_back(extensions.substr(pos));
            break;
        }
        names.push_back(extensions.substr(pos, space - pos));
        pos = space + 1;
    }
    return names;
}

}  // namespace

int THardwareInfo::GetInfo() {
    Readings readings;
    readings.vendor = ContextText(GL_VENDOR);
    readings.renderer = ContextText(GL_RENDERER);
    readings.version = ContextText(GL_VERSION);
    readings.extensions = ContextText(GL_EXTENSIONS);
    readings.maxTextures = ContextLimit(GL_MAX_TEXTURE_UNITS);
    readings.maxTexSize = ContextLimit(GL_MAX_TEXTURE_SIZE);
    readings.maxLights = ContextLimit(GL_MAX_LIGHTS);
    Take(readings);
    return 0;
}

bool THardwareInfo::Lists(const std::string& extensions, const std::string& name) {
    return platform::ExtensionListed(extensions, name);
}

void THardwareInfo::Take(const Readings& readings) {
    Vendor = readings.vendor;
    Renderer = readings.renderer;
    OGLVersion = readings.version;
    Extensions = readings.extensions;
    // The search reads the static Extensions, so the new text must be stored before the first flag
    // is worked out.
    const auto flag = [](const char* name) { return Lists(Extensions, name) ? 1 : 0; };
    VBOSupport = flag("GL_ARB_vertex_buffer_object");
    GLTCSupport = flag("GL_ARB_texture_compression");
    S3TCSupport = flag("GL_EXT_texture_compression_s3tc");
    AnIsoSupport = flag("GL_EXT_texture_filter_anisotropic");
    MultiTexSupport = flag("GL_ARB_multitexture");
    TexBlendSupport = flag("GL_EXT_texture_env_combine");
    CubemapSupport = flag("GL_ARB_texture_cube_map");
    DepthmapSupport = flag("GL_ARB_depth_texture");
    VPSupport = flag("GL_ARB_vertex_program");
    FPSupport = flag("GL_ARB_fragment_program");
    // Provisional until both shader stage flags are set, as the test below may clear it.
    ShaderSupport = flag("GL_ARB_shader_objects");
    VSSupport = flag("GL_ARB_vertex_shader");
    FSSupport = flag("GL_ARB_fragment_shader");
    SLSupport = flag("GL_ARB_shading_language_100");
    // Shader objects are of no use without both shader stages.
    if (VSSupport == 0 || FSSupport == 0) ShaderSupport = 0;
    MaxTextures = readings.maxTextures;
    MaxTexSize = readings.maxTexSize;
    MaxLights = readings.maxLights;
}

std::vector<std::string> THardwareInfo::Report() {
    std::vector<std::string> lines = {
        "Trimesa Hardwareinfo:",
        "",
        "Vendor:         " + Vendor,
        "Renderer:       " + Renderer,
        "OpenGL-Version: " + OGLVersion,
        "",
        "Max Texture Units: " + std::to_string(MaxTextures),
        "Max Texture Size:  " + std::to_string(MaxTexSize),
        "Max Lights:        " + std::to_string(MaxLights),
        "",
        "OpenGL Extensions:",
    };
    for (std::string& name : ExtensionNames(Extensions)) lines.push_back(std::move(name));
    lines.push_back("");
    lines.push_back("- Ready -");
    return lines;
}

int THardwareInfo::DisplayInfo(int LogFile) {
    const std::vector<std::string> lines = Report();
    if (LogFile == 0) {
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        return 0;
    }
    // Binary mode keeps the CR LF as written; text mode on Windows would expand the LF again,
    // giving CR CR LF. An earlier report is replaced.
    std::ofstream file("TrimesaLog.txt", std::ios::binary | std::ios::trunc);
    if (!file) return 0;
    for (const std::string& line : lines) file << line << "\r\n";
    return 0;
}
