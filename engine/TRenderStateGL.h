#pragma once
// What the mesh draw last sent to OpenGL, so that a call that would change nothing is skipped. The record
// holds only inside one camera pass (or one mesh draw called on its own): everything else that touches
// OpenGL between passes (the cameras and lights, the 2D layer, texture loads, a new context, the caller's
// own calls) happens while it is forgotten, and the first draw of the next pass sends everything again.
// OpenGL's enums and names are passed as the unsigned ints they are.

class TRenderStateGL {
  public:
    // The switches the mesh draw turns on and off.
    enum Cap { capBlend, capDepthTest, capAlphaTest, capColorMaterial, capFog, capCullFace, capCount };
    // The vertex arrays whose pointers the mesh draw sets.
    enum Array { arrayVertex, arrayNormal, arrayColor, arrayCount };

    // Starts a pass with nothing known; a pass begun inside another belongs to the outer one.
    static void BeginPass();
    // Ends the pass: the fog the camera set holds again, and the record is forgotten.
    static void EndPass();
    static void Forget();
    // After a buffer upload, which binds buffers of its own.
    static void ForgetBuffers();
    // The fog the camera (or the 3D state) switched on or off: a surface without fog turns it off for its
    // own draw only.
    static void SetStandingFog(bool on) { standing_fog = on; }
    static bool StandingFog() { return standing_fog; }
    static void Reset();

    static void Enable(Cap cap, bool on);
    static void DepthMask(bool on);
    static void BlendFunc(unsigned src, unsigned dst);
    static void ShadeModel(unsigned mode);
    static void MatrixMode(unsigned mode);
    // Selects the unit for both texture state and the texture coordinate array.
    static void TextureUnit(int unit);
    static void BindBuffer(unsigned target, unsigned name);
    // The array's pointer into `buffer` (0: client memory) at `pointer`.
    static void Pointer(Array array, unsigned buffer, const void* pointer);
    // Positions, normals and colours from the start of their buffers and the triangles' buffer bound: the
    // calls Pointer and BindBuffer would send for them one by one, in the same order, in one step.
    static void BufferArrays(unsigned positions, unsigned triangles, unsigned normals, unsigned colors);
    // Front-face material colour (ambient, diffuse or specular) and shininess.
    static void Material(unsigned pname, const float value[4]);
    static void Shininess(float value);
    static void LightModelAmbient(const float value[4]);

    // Counts the calls sent that change anything but the bound buffers and the array pointers, and every
    // time the record is forgotten: while it stands still, setting the same values again would send
    // nothing.
    static unsigned long long Changes() { return changes; }

  private:
    static bool standing_fog;
    static unsigned long long changes;
};
