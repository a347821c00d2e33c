// TEntity: the key-frame playback controls.
#include "engine/TAnimation.h"
#include "engine/TEntity.h"

#include <cmath>

// Keeps the sequence table and playback state of a boned mesh. A sequence number indexes both
// anim_seqs_first and anim_seqs_last, and each method here applies this test before it reads them.
// Animate only records what to play, while SetAnimTime also poses the mesh at once through
// TAnimation::AnimateMesh.
bool TEntity::ValidSequence(int sequence) const {
    return sequence >= 0 && sequence <= no_seqs &&
           static_cast<std::size_t>(sequence) < anim_seqs_first.size() &&
           static_cast<std::size_t>(sequence) < anim_seqs_last.size();
}

int TEntity::ExtractAnimSeq(int firstFrame, int lastFrame, int sequence) {
    if (!ValidSequence(sequence)) return 0;
    // Frames are stored as absolute numbers: if sequence 1 starts at frame 20, extracting 5..10
    // from it stores 25..30.
    const int offset = sequence == 0 ? 0 : anim_seqs_first[static_cast<std::size_t>(sequence)];
    ++no_seqs;
    anim_seqs_first.resize(static_cast<std::size_t>(no_seqs) + 1, 0);
    anim_seqs_last.resize(static_cast<std::size_t>(no_seqs) + 1, 0);
    anim_seqs_first.back() = firstFrame + offset;
    anim_seqs_last.back() = lastFrame + offset;
    return no_seqs;
}

int TEntity::Animate(int mode, float speed, int sequence, int transition) {
    if (!ValidSequence(sequence) || !TAnimation::AcceptsFinite("Animate", "speed", speed)) return 0;
    anim_mode = mode;
    anim_speed = speed;
    anim_seq = sequence;
    anim_trans = transition;
    anim_time = static_cast<float>(anim_seqs_first[static_cast<std::size_t>(sequence)]);
    anim_update = 1;
    // During a transition anim_time counts from 0 instead of the first frame, and AnimTime gives
    // 0.
    if (transition > 0) anim_time = 0;
    return 0;
}

int TEntity::SetAnimTime(float time, int sequence) {
    if (!ValidSequence(sequence) || !TAnimation::AcceptsFinite("SetAnimTime", "time", time)) return 0;
    // Not above 0, so Animating reports 0, yet AnimTime still accepts it.
    anim_mode = -1;
    anim_speed = 0;
    anim_seq = sequence;
    anim_trans = 0;
    anim_update = 0;
    const int first = anim_seqs_first[static_cast<std::size_t>(sequence)];
    const int last = anim_seqs_last[static_cast<std::size_t>(sequence)];
    const float length = static_cast<float>(last - first);
    // For frames 10..20 and time 25, t starts at 35, is 15 past the end and loses ceil(15 / 10) =
    // 2 lengths, giving 15. A length of 0 skips both wraps, which divide by it.
    float t = time + static_cast<float>(first);
    // Whole lengths at once: a far time must not loop for long.
    if (length > 0 && t > static_cast<float>(last))
        t -= length * std::ceil((t - static_cast<float>(last)) / length);
    if (length > 0 && t < static_cast<float>(first))
        t += length * std::ceil((static_cast<float>(first) - t) / length);
    TAnimation::AnimateMesh(this, t, first, last);
    anim_time = t;
    return 0;
}

int TEntity::AnimLength() const {
    if (!ValidSequence(anim_seq)) return 0;
    return anim_seqs_last[static_cast<std::size_t>(anim_seq)] -
           anim_seqs_first[static_cast<std::size_t>(anim_seq)];
}

float TEntity::AnimTime() const {
    if (anim_trans > 0 || !ValidSequence(anim_seq)) return 0;
    if (anim_mode > 0 || anim_mode == -1)
        return anim_time - static_cast<float>(anim_seqs_first[static_cast<std::size_t>(anim_seq)]);
    return 0;
}
