#pragma once

class TEntity;
class TMesh;

// Posing and skinning of boned meshes, and the key-frame step of the world update. No state.
class TAnimation {
  public:
    // Poses the mesh's bones at frame `time` of the range first..last and deforms the mesh; nothing
    // for an entity that is no animated mesh.
    static int AnimateMesh(TEntity* ent, float time, int first, int last);
    // Poses the bones part way (`blend` 0..1) from their last interpolated pose to the first keys of
    // the range, then deforms: one step of a transition.
    static int AnimateMesh2(TEntity* ent, float blend, int first, int last);
    // Skins the animation surfaces from the bind-pose positions and the bones' skinning matrices.
    static int VertexDeform(TMesh* mesh);
    // Rescales each vertex's four weights to sum to 1 where they are off by more than 0.01.
    static int NormaliseWeights(TMesh* mesh);
    // One world update of an entity's key-frame playback, its advance scaled by `step`. A time that
    // the advance would make infinite or NaN is not taken: the animation keeps its last finite time.
    static int AnimateKeyFrames(TEntity* ent, float step);
    // True for a finite time, speed or step; otherwise one debug line, tagged with the command, says
    // it is refused. A NaN frame would index far outside the key arrays.
    static bool AcceptsFinite(const char* command, const char* what, float value);
};
