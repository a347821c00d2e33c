// MD2 morph playback: ranges, the per-update step and the blend of two key frames.
#include "engine/TMD2Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/TEntity.h"
#include "engine/TMD2Loader.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "platform/Log.h"

// Starts playback at once, with the time on the first frame. An end of -1 becomes md2_framenumber,
// one past the last frame number, so a loop over 10 frames runs on through times 9 to 10, where
// SetMD2Frame blends frame 9 back into frame 0.
int TEntity::AnimateMD2(int mode, float speed, int start, int end, float transition) {
    md2_mode = mode;
    md2_speed = speed;
    md2_start = start;
    md2_time = static_cast<float>(start);
    md2_end = end == -1 ? md2_framenumber : end;
    md2_transition = transition;
    md2_anim = 1;
    return 0;
}

int TEntity::MD2AnimSpeed(float speed) {
    md2_speed = speed;
    return 0;
}

// Restarts at the beginning of a range stored by MD2DefineAnimation, whose return value is the
// number wanted here. The speed is not touched, so the one set last carries on.
int TEntity::MD2SetAnimation(int number, int mode) {
    if (number < 0 || number >= static_cast<int>(md2_animation.size()))
        platform::Fatal("AnimNr is higher than the defined animations!");
    const TMD2Ani& range = md2_animation[number];
    md2_start = range.Start;
    md2_end = range.End;
    md2_mode = mode;
    md2_anim = 1;
    md2_time = static_cast<float>(md2_start);
    return 0;
}

int TEntity::MD2DefineAnimation(int start, int end) {
    md2_animation.push_back(TMD2Ani{start, end});
    return static_cast<int>(md2_animation.size()) - 1;
}

TMesh* TMesh::LoadMD2(const std::string& file) { return TMD2Loader::LoadMD2(file); }

TSurface* TMesh::Getmd2Surface(int number) const {
    if (number < 1 || number > static_cast<int>(md2_surfaces.size())) return nullptr;
    return md2_surfaces[number - 1].get();
}

// Writes the pose for md2_time into the drawn surface: the whole part picks the frame, the rest
// weighs it against the next. With 10 frames, 3.25 gives frame 3 a quarter of the way to frame 4.
int TMesh::SetMD2Frame() {
    // The time stays a float until it is known to lie within the frames, since converting a NaN,
    // an infinity or a value too large for int is undefined.
    const float time = std::isfinite(md2_time) ? md2_time : 0.0f;
    const float whole = std::trunc(time);
    float fraction = time - whole;
    int frame = 0;
    // A time before frame 0 (a ping-pong turning at 0, a negative speed) shows frame 0.
    if (whole < 0) {
        fraction = 0;
    } else if (whole <= static_cast<float>(md2_framenumber - 1)) {
        frame = static_cast<int>(whole);
    }
    const int next = frame + 1 > md2_framenumber - 1 ? 0 : frame + 1;
    const TSurface* a = Getmd2Surface(frame + 1);
    const TSurface* b = Getmd2Surface(next + 1);
    TSurface* shown = GetSurface(1);
    // A mesh with no key frames or no surface is left as it is.
    if (!a || !b || !shown) return 0;
    const int count = std::min({shown->no_verts, a->no_verts, b->no_verts});
    for (int v = 0; v < count; ++v) {
        shown->VertexCoords(v, Interpolate(a->VertexX(v), b->VertexX(v), fraction),
                            Interpolate(a->VertexY(v), b->VertexY(v), fraction),
                            Interpolate(a->VertexZ(v), b->VertexZ(v), fraction));
        shown->VertexNormal(v, Interpolate(a->VertexNX(v), b->VertexNX(v), fraction),
                            Interpolate(a->VertexNY(v), b->VertexNY(v), fraction),
                            Interpolate(a->VertexNZ(v), b->VertexNZ(v), fraction));
    }
    return 0;
}

void AnimateMD2Frames(TEntity* ent) {
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (!mesh || mesh->md2_anim != 1) return;
    switch (mesh->md2_mode) {
        case TEntity::md2Hold:
            break;
        case TEntity::md2Loop:
            mesh->md2_time += mesh->md2_speed;
            // The overshoot is dropped: with end 5 and speed 0.5, time 5 still shows, and the next
            // step, 5.5, becomes the start.
            if (mesh->md2_time > mesh->md2_end) mesh->md2_time = static_cast<float>(mesh->md2_start);
            break;
        case TEntity::md2PingPong:
            mesh->md2_time += mesh->md2_speed;
            if (mesh->md2_time > mesh->md2_end || mesh->md2_time < mesh->md2_start) mesh->md2_speed = -mesh->md2_speed;
            break;
        case TEntity::md2OneShot:
            mesh->md2_time += mesh->md2_speed;
            // Clearing md2_anim stops later calls at the guard above; this one still blends below.
            if (mesh->md2_time > mesh->md2_end) mesh->md2_anim = 0;
            break;
        default:
            return;
    }
    mesh->SetMD2Frame();
}
