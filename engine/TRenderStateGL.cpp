// The mesh draw's record of OpenGL state within one pass.
#include "engine/TRenderStateGL.h"

#include <GL/glew.h>

#include <array>
#include <utility>

bool TRenderStateGL::standing_fog = false;
unsigned long long TRenderStateGL::changes = 0;

namespace {

// Indexed by Cap, so the order must match the enum's.
constexpr GLenum capNames[TRenderStateGL::capCount] = {GL_BLEND,          GL_DEPTH_TEST, GL_ALPHA_TEST,
                                                       GL_COLOR_MATERIAL, GL_FOG,        GL_CULL_FACE};

// One value as last sent; not known means OpenGL may hold anything.
template <class T>
struct Known {
    bool known = false;
    T value{};
    // Whether `v` must be sent; records it as sent.
    bool Change(const T& v) {
        if (known && value == v) return false;
        known = true;
        value = v;
        return true;
    }
};

using Color = std::array<GLfloat, 4>;

// The buffer is part of the comparison because the same offset in another buffer is other data.
struct PointerTo {
    GLuint buffer;
    const void* pointer;
    bool operator==(const PointerTo&) const = default;
};

// A default-made Record has every value unknown, which is how Forget clears it in one assignment.
struct Record {
    std::array<Known<bool>, TRenderStateGL::capCount> caps;
    Known<bool> depthMask;
    Known<std::pair<GLenum, GLenum>> blend;
    Known<GLenum> shade, matrixMode;
    Known<int> unit;
    Known<GLuint> arrayBuffer, elementBuffer;
    std::array<Known<PointerTo>, TRenderStateGL::arrayCount> pointers;
    Known<Color> ambient, diffuse, specular, lightAmbient;
    Known<GLfloat> shininess;
};

Record record;
// Number of passes now open, one inside another; only the outermost starts and ends the record.
int passDepth = 0;

// Copies the four values, so that the record compares contents and the caller may reuse its array.
Color ColorOf(const GLfloat v[4]) { return Color{v[0], v[1], v[2], v[3]}; }

}  // namespace

void TRenderStateGL::BeginPass() {
    if (passDepth++ == 0) Forget();
}

void TRenderStateGL::EndPass() {
    // An EndPass without an open pass does nothing, and the depth never goes below 0.
    if (passDepth == 0 || --passDepth != 0) return;
    // Goes before Forget: the record can still skip the call when the fog already stands right,
    // and nothing stays known after the pass.
    Enable(capFog, standing_fog);
    Forget();
}

void TRenderStateGL::Forget() {
    record = Record{};
    // Counted although nothing is sent, so that a caller comparing Changes() does not take the
    // earlier values as still held.
    ++changes;
}

void TRenderStateGL::ForgetBuffers() {
    // The array pointers stay known: OpenGL stores the buffer with each pointer when it is set,
    // and later binds do not alter that.
    record.arrayBuffer = {};
    record.elementBuffer = {};
}

// Also drops passes still open, so their later EndPass calls are ignored. Sends nothing to OpenGL.
void TRenderStateGL::Reset() {
    Forget();
    passDepth = 0;
    standing_fog = false;
}

void TRenderStateGL::Enable(Cap cap, bool on) {
    if (!record.caps[cap].Change(on)) return;
    ++changes;
    if (on)
        glEnable(capNames[cap]);
    else
        glDisable(capNames[cap]);
    // While it is on, the material's ambient and diffuse colours follow the vertex colours.
    if (cap == capColorMaterial) {
        // Forgotten at either switch: once it is off, the material keeps the last tracked vertex
        // colour, not the value last sent here.
        record.ambient = {};
        record.diffuse = {};
    }
}

void TRenderStateGL::DepthMask(bool on) {
    if (!record.depthMask.Change(on)) return;
    ++changes;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void TRenderStateGL::BlendFunc(unsigned src, unsigned dst) {
    if (!record.blend.Change({src, dst})) return;
    ++changes;
    glBlendFunc(src, dst);
}

void TRenderStateGL::ShadeModel(unsigned mode) {
    if (!record.shade.Change(mode)) return;
    ++changes;
    glShadeModel(mode);
}

void TRenderStateGL::MatrixMode(unsigned mode) {
    if (!record.matrixMode.Change(mode)) return;
    ++changes;
    glMatrixMode(mode);
}

// One record covers both selections, which holds as long as they are changed together.
void TRenderStateGL::TextureUnit(int unit) {
    if (!record.unit.Change(unit)) return;
    ++changes;
    glActiveTextureARB(GL_TEXTURE0 + unit);
    glClientActiveTextureARB(GL_TEXTURE0 + unit);
}

namespace {

// Inline, so that the draw's per-surface step is one stretch of code.
inline void Bind(unsigned target, unsigned name) {
    // Every target but the element array is recorded as the array buffer.
    Known<GLuint>& bound = target == GL_ELEMENT_ARRAY_BUFFER ? record.elementBuffer : record.arrayBuffer;
    if (bound.Change(name)) glBindBufferARB(target, name);
}

inline void SetPointer(TRenderStateGL::Array array, unsigned buffer, const void* pointer) {
    // When this skips, the array buffer binding is left alone, so a caller cannot count on
    // `buffer` being bound afterwards.
    if (!record.pointers[array].Change({buffer, pointer})) return;
    // Must come before the pointer call, which takes the buffer bound at that moment as the
    // array's source.
    Bind(GL_ARRAY_BUFFER, buffer);
    switch (array) {
        case TRenderStateGL::arrayVertex:
            glVertexPointer(3, GL_FLOAT, 0, pointer);
            break;
        case TRenderStateGL::arrayNormal:
            glNormalPointer(GL_FLOAT, 0, pointer);
            break;
        default:
            glColorPointer(4, GL_FLOAT, 0, pointer);
            break;
    }
}

}  // namespace

void TRenderStateGL::BindBuffer(unsigned target, unsigned name) { Bind(target, name); }

void TRenderStateGL::Pointer(Array array, unsigned buffer, const void* pointer) {
    SetPointer(array, buffer, pointer);
}

void TRenderStateGL::BufferArrays(unsigned positions, unsigned triangles, unsigned normals, unsigned colors) {
    // A null pointer with a buffer bound means offset 0, the buffer's start.
    SetPointer(arrayVertex, positions, nullptr);
    Bind(GL_ELEMENT_ARRAY_BUFFER, triangles);
    SetPointer(arrayNormal, normals, nullptr);
    SetPointer(arrayColor, colors, nullptr);
}

// Sends a front colour if it differs from the last one or may have been overwritten by vertex
// colours. With colour material on, the same diffuse given twice is sent twice; with it known to
// be off, once.
void TRenderStateGL::Material(unsigned pname, const float value[4]) {
    // Any name but ambient and diffuse shares the specular record.
    Known<Color>& held = pname == GL_AMBIENT   ? record.ambient
                         : pname == GL_DIFFUSE ? record.diffuse
                                               : record.specular;
    // With colour material on, the tracked colours are not what was last sent.
    const Known<bool>& colorMaterial = record.caps[capColorMaterial];
    // An unknown switch counts as on, since sending once too often is harmless and skipping
    // wrongly is not. Specular does not follow the vertex colours here.
    const bool tracked = pname != GL_SPECULAR && (!colorMaterial.known || colorMaterial.value);
    if (held.Change(ColorOf(value)) || tracked) {
        ++changes;
        glMaterialfv(GL_FRONT, pname, value);
    }
    // The next vertex colour may replace what was just sent, so it must not count as known.
    if (tracked) held = {};
}

void TRenderStateGL::Shininess(float value) {
    if (!record.shininess.Change(value)) return;
    ++changes;
    glMaterialf(GL_FRONT, GL_SHININESS, value);
}

void TRenderStateGL::LightModelAmbient(const float value[4]) {
    if (!record.lightAmbient.Change(ColorOf(value))) return;
    ++changes;
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, value);
}
