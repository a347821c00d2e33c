#pragma once

#include <string>
#include <vector>

// What the OpenGL context offers: its identification texts, fourteen extensions and three limits, as
// engine-wide values (empty texts and zeros until GetInfo runs). Graphics set-up copies VBOSupport into
// the vertex-buffer switch.
class THardwareInfo {
  public:
    static inline std::string Vendor, Renderer, OGLVersion, Extensions;
    static inline int MaxTextures = 0, MaxTexSize = 0, MaxLights = 0;

    // 1 when the extension text lists the extension, else 0.
    static inline int VBOSupport = 0;       // GL_ARB_vertex_buffer_object
    static inline int GLTCSupport = 0;      // GL_ARB_texture_compression
    static inline int S3TCSupport = 0;      // GL_EXT_texture_compression_s3tc
    static inline int AnIsoSupport = 0;     // GL_EXT_texture_filter_anisotropic
    static inline int MultiTexSupport = 0;  // GL_ARB_multitexture
    static inline int TexBlendSupport = 0;  // GL_EXT_texture_env_combine
    static inline int CubemapSupport = 0;   // GL_ARB_texture_cube_map
    static inline int DepthmapSupport = 0;  // GL_ARB_depth_texture
    static inline int VPSupport = 0;        // GL_ARB_vertex_program
    static inline int FPSupport = 0;        // GL_ARB_fragment_program
    static inline int ShaderSupport = 0;    // GL_ARB_shader_objects, and only with VSSupport and FSSupport
    static inline int VSSupport = 0;        // GL_ARB_vertex_shader
    static inline int FSSupport = 0;        // GL_ARB_fragment_shader
    static inline int SLSupport = 0;        // GL_ARB_shading_language_100

    // What a context delivered; a text it did not deliver is empty.
    struct Readings {
        std::string vendor, renderer, version, extensions;
        int maxTextures = 0, maxTexSize = 0, maxLights = 0;
    };

    // Reads the current context and takes what it delivered. Needs a current context. Returns 0.
    static int GetInfo();
    // Sets every value from the readings: the texts and limits as they are, each flag from a search of
    // the extension text for its name as a whole space-separated word.
    static void Take(const Readings& readings);
    // Whether `name` is one of the space-separated words of `extensions` (case-sensitive).
    static bool Lists(const std::string& extensions, const std::string& name);

    // The readable report of the current values, line by line.
    static std::vector<std::string> Report();
    // Writes the report to "TrimesaLog.txt" in the current directory (CR LF line ends) when LogFile is
    // nonzero, else to standard output. A file that cannot be opened gets nothing. Returns 0.
    static int DisplayInfo(int LogFile);
};
