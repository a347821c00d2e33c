// The B3D chunk reader: the main loop over tags, the node tree and one handler per chunk; the vertex
// and triangle chunks, which build the surfaces, are in TModelReaderSurfaces.cpp.
#include "engine/TModelReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/TAnimationKeys.h"
#include "engine/TBone.h"
#include "engine/TBrush.h"
#include "engine/TMesh.h"
#include "engine/TModel.h"
#include "engine/TQuaternion.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"

namespace {

// Turns the bytes of a model file into entities by moving one cursor, pos_, forward through them.
// Handlers do not nest: each consumes its own data and returns to the tag loop in Read(), so the
// tree is rebuilt from the end positions kept per level in levelEnd_. Order in the file matters:
// brushes find textures by their place in the table, and bone weights land in animation surfaces
// that the mesh must already have. A bone stays open in bone_ while its key chunks follow, and
// FinishBone() then files it with the mesh and the entity list.
constexpr float degreesPerRadian = 57.29577951308232f;
// Texture-coordinate flag bit of a "TEXS" entry: the texture uses UV set 1.
constexpr int secondUvSet = 65536;
// Frames an animation may have: the key arrays of every bone hold one entry per frame.
constexpr int maxFrames = 1 << 16;

// Packs four letters with the first in the lowest byte, matching what LittleEndian() loads from
// the file: "TEXS" gives 0x53584554. Being constexpr, the result can serve as a case label. The
// casts to uint8_t keep a negative char from spreading its sign into the higher bytes.
constexpr std::uint32_t TagCode(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}

}  // namespace

B3DReader::Tag B3DReader::TagAt(const std::uint8_t* at, std::size_t left) {
    if (left < 4) return Tag::None;
    // Peeked at every entry of every chunk: one load, and a switch only for four capital letters'
    // worth of high bits (0x41..0x5A all begin 010).
    const std::uint32_t code = LittleEndian(at);
    if ((code & 0xE0E0E0E0u) != 0x40404040u) return Tag::None;
    switch (code) {
        case TagCode("TEXS"):
            return Tag::TEXS;
        case TagCode("BRUS"):
            return Tag::BRUS;
        case TagCode("NODE"):
            return Tag::NODE;
        case TagCode("ANIM"):
            return Tag::ANIM;
        case TagCode("MESH"):
            return Tag::MESH;
        case TagCode("VRTS"):
            return Tag::VRTS;
        case TagCode("TRIS"):
            return Tag::TRIS;
        case TagCode("BONE"):
            return Tag::BONE;
        case TagCode("KEYS"):
            return Tag::KEYS;
        default:
            return Tag::None;
    }
}

int TModel::NewTag(const std::string& tag) {
    return tag.size() == 4 && B3DReader::TagAt(reinterpret_cast<const std::uint8_t*>(tag.data()), 4) !=
                                  B3DReader::Tag::None
               ? 1
               : 0;
}

B3DReader::B3DReader(const std::uint8_t* data, std::size_t size, TEntity* parent)
    : data_(data), size_(size), callerParent_(parent) {
    // Parsing begins after the three four-byte header words, the tag and the version among them,
    // which the caller has checked. A file shorter than that starts at its own end, so every later
    // read finds nothing instead of running past the data.
    pos_ = std::min<std::size_t>(12, size_);
}

std::int32_t B3DReader::Int() {
    if (Left() >= 4) {
        pos_ += 4;
        return static_cast<std::int32_t>(LittleEndian(data_ + pos_ - 4));
    }
    // Fewer than four bytes are left: they become the low bytes and the missing ones count as
    // zero, so a tail of 34 12 gives 0x1234 and a read at the end gives 0. Truncated files
    // therefore yield small or zero values rather than an error.
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && pos_ < size_; ++i) value |= std::uint32_t{data_[pos_++]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

float B3DReader::Float() {
    // Goes through Int() for the byte order and the end-of-data handling, then copies the bits,
    // since reading an integer through a float pointer would break the aliasing rules. At the end
    // of the data the result is 0.
    const std::uint32_t bits = static_cast<std::uint32_t>(Int());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string B3DReader::String() {
    const auto* start = data_ + pos_;
    const auto* zero = static_cast<const std::uint8_t*>(std::memchr(start, 0, Left()));
    // Without a terminator the text runs to the end of the file. The cursor then steps over the
    // zero byte too, and the clamp covers the case where there was none to step over.
    const std::size_t length = zero ? std::size_t(zero - start) : Left();
    std::string text(reinterpret_cast<const char*>(start), length);
    pos_ = std::min(size_, pos_ + length + 1);
    return text;
}

// Moves forward only: a target behind the cursor leaves it in place and one past the end stops at
// the end. A bad size in the file can thus neither make the reader loop over old data nor carry it
// outside the buffer.
void B3DReader::SkipTo(std::int64_t position) {
    pos_ =
        static_cast<std::size_t>(std::clamp<std::int64_t>(position, std::int64_t(pos_), std::int64_t(size_)));
}

void B3DReader::SkipChunk() {
    if (chunkSize_ >= 0 && std::size_t(chunkSize_) <= Left()) pos_ += std::size_t(chunkSize_);
}

// Each round takes at most one chunk header and runs its handler, which leaves the cursor where
// the next tag is looked for. Nested chunks are met by later rounds of the same loop, not by
// recursion.
TEntity* B3DReader::Read() {
    do {
        skipped_ = false;
        const Tag next = PeekTag();
        if (next != Tag::None) {
            previousTag_ = tag_;
            tag_ = next;
            pos_ += 4;
            chunkSize_ = Int();
            // A refused node has already been skipped, so the switch must not run. In a do-while
            // loop, continue still evaluates the end test, so a refused node at the end of the
            // file ends the loop.
            if (tag_ == Tag::NODE && !EnterNode()) continue;
        } else {
            tag_ = Tag::None;
        }
        switch (tag_) {
            case Tag::TEXS:
                ReadTextures();
                break;
            case Tag::BRUS:
                ReadBrushes();
                break;
            case Tag::NODE:
                ReadNode();
                break;
            case Tag::MESH:
                ReadMesh();
                break;
            case Tag::VRTS:
                ReadVertices();
                break;
            case Tag::TRIS:
                ReadTriangles();
                break;
            case Tag::ANIM:
                ReadAnimation();
                break;
            case Tag::BONE:
                ReadBone();
                break;
            case Tag::KEYS:
                ReadKeys();
                break;
            // The loop body runs once even when nothing follows the header, hence the test for the
            // end before stepping.
            case Tag::None:
                // Data that does not start with a tag is passed over a byte at a time.
                if (!AtEnd()) ++pos_;
                break;
        }
    } while (!AtEnd());
    if (bone_) FinishBone();
    return root_;
}

// The node's level from where its frame lies against the open nodes' ends, and its parent. A node
// the tree cannot hold (too deep, a second top-level node, a parent that made no entity) is passed
// over with everything inside it.
bool B3DReader::EnterNode() {
    // The cursor is already past the tag and size, so the node's tag began 8 bytes before p. With
    // an open node ending at 200, a tag at 192 gives p = 200 and a difference of 0, so the node is
    // a child; a tag at 200 gives 8 and closes the open one.
    const auto p = static_cast<std::int64_t>(pos_);
    const int oldLevel = level_;
    int level = level_ + 1;
    while (level > 0 && p - levelEnd_[std::size_t(level - 1)] >= 8) --level;
    const bool secondRoot = level == 0 && oldLevel >= 0;
    if (level >= levelCount || secondRoot || (level > 0 && !levelEntity_[std::size_t(level - 1)])) {
        SkipTo(p + std::max(chunkSize_, 0));
        tag_ = Tag::None;
        return false;
    }
    level_ = level;
    // The end is kept in 64 bits, so adding a large chunk size does not overflow. The entity slot
    // is cleared until Attach() fills it; otherwise children of this node could be hung on the
    // entity of an earlier node at the same level.
    levelEnd_[std::size_t(level)] = p + chunkSize_;
    levelEntity_[std::size_t(level)] = nullptr;
    parent_ = level > 0 ? levelEntity_[std::size_t(level - 1)] : nullptr;
    return true;
}

void B3DReader::SkipNode() {
    if (level_ >= 0) SkipTo(levelEnd_[std::size_t(level_)]);
}

void B3DReader::ReadTextures() {
    while (MoreEntries()) {
        const std::string name = String();
        int flags = Int();
        auto record = std::make_shared<TTexture>();
        record->blend = Int();
        record->u_pos = Float();
        record->v_pos = Float();
        record->u_scale = Float();
        record->v_scale = Float();
        // The file holds radians while the texture matrix is built with glRotatef, which takes
        // degrees: 3.14159 becomes about 180.
        record->angle = Float() * degreesPerRadian;
        record->coords = (flags & secondUvSet) ? 1 : 0;
        flags &= ~secondUvSet;
        // Brushes refer to textures by position in this table, so each entry must add exactly one
        // element. The UV-set bit has moved into coords by now and is not passed on with the
        // loader's flags.
        textures_.push_back(TTexture::LoadTexture(name, flags, record));
    }
}

void B3DReader::ReadBrushes() {
    const std::int32_t count = Int();
    // Every entry holds its ids: a count the rest of the file cannot hold is no count.
    if (count < 0 || std::size_t(count) > Left() / 4) return SkipChunk();
    while (MoreEntries()) {
        auto brush = TBrush::CreateBrush(255, 255, 255);
        brush->no_texs = std::min(count, TBrush::slotCount);
        brush->name = String();
        brush->red = Float();
        brush->green = Float();
        brush->blue = Float();
        brush->alpha = Float();
        brush->shine = Float();
        brush->blend = Int();
        brush->fx = Int();
        // All ids are read, including those beyond the brush's slots, because the next entry
        // starts right after them. An id outside the texture table leaves its slot as the new
        // brush had it.
        for (int i = 0; i < count; ++i) {
            const std::int32_t id = Int();
            if (i < TBrush::slotCount && id >= 0 && std::size_t(id) < textures_.size())
                brush->tex[std::size_t(i)] = textures_[std::size_t(id)];
        }
        brushes_.push_back(brush);
    }
}

void B3DReader::ReadNode() {
    nodeName_ = String();
    // Z is negated to change the handedness of the coordinates. The comma operators matter here:
    // they fix the order of the reads.
    nodeP_[0] = Float(), nodeP_[1] = Float(), nodeP_[2] = -Float();
    nodeS_[0] = Float(), nodeS_[1] = Float(), nodeS_[2] = Float();
    for (float& q : nodeQ_) q = Float();
    float pitch = 0, yaw = 0, roll = 0;
    // Negating w and z describes the same rotation as negating x and y, which is what mirroring
    // the z axis does to a rotation. nodeQ_ itself keeps the file's values, so each place that
    // builds a matrix from it has to apply the same signs.
    TQuaternion::QuatToEuler(-nodeQ_[0], nodeQ_[1], nodeQ_[2], -nodeQ_[3], pitch, yaw, roll);
    nodeR_[0] = -pitch, nodeR_[1] = yaw, nodeR_[2] = roll;
    switch (PeekTag()) {
        case Tag::NODE:
        case Tag::ANIM:
            PlaceMesh();  // a group node
            break;
        case Tag::MESH:
        case Tag::BONE:
            break;  // the next chunk makes the entity
        default:
            // A node that makes no entity can hold nothing: its keys and children are passed over.
            SkipNode();
            break;
    }
}

// Gives the entity the transform last read by ReadNode() and places it in the tree. The first
// entity becomes the root, and only a mesh may then join the caller's parent; later ones join the
// parent chosen by EnterNode(). Recording the entity for its level is what lets deeper nodes be
// accepted.
void B3DReader::Attach(TEntity* ent, bool mayJoinCallerParent) {
    ent->name = nodeName_;
    ent->px = nodeP_[0], ent->py = nodeP_[1], ent->pz = nodeP_[2];
    ent->sx = nodeS_[0], ent->sy = nodeS_[1], ent->sz = nodeS_[2];
    ent->rx = nodeR_[0], ent->ry = nodeR_[1], ent->rz = nodeR_[2];
    ent->qw = nodeQ_[0], ent->qx = nodeQ_[1], ent->qy = nodeQ_[2], ent->qz = nodeQ_[3];
    if (!root_) {
        root_ = ent;
        if (mayJoinCallerParent) ent->AddParent(callerParent_);
    } else if (level_ > 0) {
        ent->AddParent(parent_);
    }
    if (level_ >= 0) levelEntity_[std::size_t(level_)] = ent;
}

TMesh* B3DReader::PlaceMesh() {
    auto* mesh = new TMesh();
    mesh->class_name = "Mesh";
    mesh->EntityListAdd(TEntity::entity_list);
    Attach(mesh, true);
    TQuaternion::QuatToMat(-mesh->qw, mesh->qx, mesh->qy, -mesh->qz, mesh->mat);
    mesh->mat.grid[3][0] = mesh->px, mesh->mat.grid[3][1] = mesh->py, mesh->mat.grid[3][2] = mesh->pz;
    mesh->mat.Scale(mesh->sx, mesh->sy, mesh->sz);
    // The mesh's matrix becomes parent times local, so the parent's must be final first, which
    // holds because nodes are read from the top down. Working on a copy leaves the parent's matrix
    // unchanged.
    if (mesh->parent) {
        TMatrix world = mesh->parent->mat.Copy();
        world.Multiply(mesh->mat);
        mesh->mat.Overwrite(world);
    }
    return mesh;
}

void B3DReader::ReadMesh() {
    meshBrush_ = Int();
    // Only a mesh chunk sets the current mesh here. A group node also goes through PlaceMesh() but
    // leaves mesh_ alone, so following bones still belong to the last real mesh.
    mesh_ = PlaceMesh();
}

std::shared_ptr<TBrush> B3DReader::BrushById(int id) const {
    return id >= 0 && std::size_t(id) < brushes_.size() ? brushes_[std::size_t(id)] : nullptr;
}

void B3DReader::ReadAnimation() {
    // The first and last values are read only to move the cursor past them. A frame count out of
    // range keeps the earlier one.
    Int();
    const std::int32_t frames = Int();
    Float();
    if (frames < 0 || frames > maxFrames) return;
    animFrames_ = frames;
    if (!mesh_) return;
    mesh_->anim = 1;
    mesh_->anim_seqs_first[0] = 0;
    mesh_->anim_seqs_last[0] = frames;
    // One set of animation surfaces per mesh, paired with its surfaces by position.
    if (!mesh_->anim_surf_list.empty()) return;
    for (const auto& surface : *mesh_->surf_list) {
        // Each animation surface owns a copy of the positions, so a pose can be written there
        // while the original surface keeps the rest shape. The vertex range is copied as well,
        // because OfferWeight() uses it to find a vertex's index.
        auto anim = std::make_shared<TSurface>();
        anim->no_verts = surface->no_verts;
        anim->vert_coords = surface->vert_coords;
        const auto n = std::size_t(std::max(surface->no_verts, 0)) + 1;
        for (auto* numbers :
             {&anim->vert_bone1_no, &anim->vert_bone2_no, &anim->vert_bone3_no, &anim->vert_bone4_no})
            numbers->assign(n, 0);
        for (auto* weights :
             {&anim->vert_weight1, &anim->vert_weight2, &anim->vert_weight3, &anim->vert_weight4})
            weights->assign(n, 0.0f);
        anim->vmin = surface->vmin;
        anim->vmax = surface->vmax;
        mesh_->anim_surf_list.push_back(anim);
    }
}

void B3DReader::OfferWeight(int vertex, float weight) {
    // The slots hold weights above 0 in descending order, then empty slots (bone 0, weight 0): a
    // weight of 0 or less is never held, and moving empty slots down changes nothing.
    if (!(weight > 0)) return;
    // The vertex number counts across the whole mesh, while each surface holds only vmin to vmax;
    // with vmin 100, vertex 130 is index 30. The search does not stop at the first match, since
    // surface ranges may overlap and each needs its own copy of the weight.
    for (const auto& anim : mesh_->anim_surf_list) {
        if (vertex < anim->vmin || vertex > anim->vmax) continue;
        const auto i = std::size_t(vertex - anim->vmin);
        if (i >= anim->vert_bone1_no.size()) continue;
        std::array<int*, 4> numbers = {&anim->vert_bone1_no[i], &anim->vert_bone2_no[i],
                                       &anim->vert_bone3_no[i], &anim->vert_bone4_no[i]};
        std::array<float*, 4> weights = {&anim->vert_weight1[i], &anim->vert_weight2[i],
                                         &anim->vert_weight3[i], &anim->vert_weight4[i]};
        // Inserts in descending order. With 0.5, 0.3, 0.15 and 0.05 held, a weight of 0.2 takes
        // slot 2, 0.15 moves to slot 3 and 0.05 is dropped. Equal weights keep the earlier bone in
        // front, and a weight no larger than four held ones is ignored.
        std::size_t slot = 0;
        while (slot < 4 && !(weight > *weights[slot])) ++slot;
        if (slot == 4) continue;
        std::size_t empty = slot;
        while (empty < 3 && *weights[empty] > 0) ++empty;
        for (std::size_t later = empty; later > slot; --later) {
            *numbers[later] = *numbers[later - 1];
            *weights[later] = *weights[later - 1];
        }
        *numbers[slot] = boneCount_;
        *weights[slot] = weight;
    }
}

void B3DReader::ReadBone() {
    if (bone_) FinishBone();
    // Weights need a mesh, and the key arrays of all bones stay within a bound of the file's size.
    const std::size_t keyFrames = std::size_t(animFrames_) + 1;
    // A file of 1,000 bytes may have 1,064,576 key frames in total. At 65,537 per bone, sixteen
    // bones need 1,048,592 and fit, while a seventeenth is passed over with its whole node. A
    // skipped bone takes no number.
    if (!mesh_ || keyFramesMade_ + keyFrames > (std::size_t{1} << 20) + 16 * size_) return SkipNode();
    keyFramesMade_ += keyFrames;
    // Counted before the weights are read, because OfferWeight() stores this number. Bones thus
    // count from 1, leaving 0 to mean an empty slot.
    ++boneCount_;
    auto* bone = new TBone();
    bone_ = bone;
    boneEnd_ = level_ >= 0 ? levelEnd_[std::size_t(level_)] : INT64_MAX;
    while (MoreEntries()) {
        const int vertex = Int();
        const float weight = Float();
        OfferWeight(vertex, weight);
    }
    bone->class_name = "Bone";
    Attach(bone, false);
    // The n_ fields hold the bone's rest pose, apart from the current pose in the fields that
    // Attach() filled.
    bone->n_px = bone->px, bone->n_py = bone->py, bone->n_pz = bone->pz;
    bone->n_sx = bone->sx, bone->n_sy = bone->sy, bone->n_sz = bone->sz;
    bone->n_rx = bone->rx, bone->n_ry = bone->ry, bone->n_rz = bone->rz;
    bone->n_qw = bone->qw, bone->n_qx = bone->qx, bone->n_qy = bone->qy, bone->n_qz = bone->qz;
    bone->keys = std::make_shared<TAnimationKeys>(animFrames_);
    TQuaternion::QuatToMat(-bone->n_qw, bone->n_qx, bone->n_qy, -bone->n_qz, bone->mat);
    bone->mat.grid[3][0] = bone->n_px, bone->mat.grid[3][1] = bone->n_py, bone->mat.grid[3][2] = bone->n_pz;
    // Only bones are chained: a mesh parent is left out, so the matrix is relative to the mesh.
    // The inverse must be taken after this step, or it would undo just the bone's own part of the
    // chain.
    if (auto* parentBone = dynamic_cast<TBone*>(bone->parent)) {
        TMatrix chain = parentBone->mat.Copy();
        chain.Multiply(bone->mat);
        bone->mat.Overwrite(chain);
    }
    bone->inv_mat = bone->mat.Inverse();
    if (PeekTag() != Tag::KEYS) FinishBone();
}

// Several key chunks may follow one bone, for example positions in one and rotations in another.
// The bone stays open while the next tag is another key chunk, and the frame's flags are combined
// so that each chunk adds its part. A repeated frame overwrites the values of the same kind.
void B3DReader::ReadKeys() {
    // Keys past the end of the bone's node belong to no bone.
    if (bone_ && std::int64_t(pos_) - 8 >= boneEnd_) FinishBone();
    const std::int32_t flags = Int();
    while (MoreEntries()) {
        const std::int32_t frame = Int();
        float p[3] = {}, s[3] = {}, q[4] = {};
        if (flags & TAnimationKeys::keyPosition) p[0] = Float(), p[1] = Float(), p[2] = -Float();
        if (flags & TAnimationKeys::keyScale) s[0] = Float(), s[1] = Float(), s[2] = Float();
        if (flags & TAnimationKeys::keyRotation) {
            for (float& c : q) c = Float();
            // Keys are stored with the signs already changed, unlike the bone's own quaternion,
            // whose signs are changed when its matrix is built.
            q[0] = -q[0], q[3] = -q[3];
        }
        // Keys of no bone, or of a frame the animation does not have, are dropped.
        if (!bone_ || frame < 0 || frame > bone_->keys->frames) continue;
        TAnimationKeys& k = *bone_->keys;
        const auto f = std::size_t(frame);
        k.flags[f] |= flags;
        if (flags & TAnimationKeys::keyPosition) k.px[f] = p[0], k.py[f] = p[1], k.pz[f] = p[2];
        if (flags & TAnimationKeys::keyScale) k.sx[f] = s[0], k.sy[f] = s[1], k.sz[f] = s[2];
        if (flags & TAnimationKeys::keyRotation)
            k.qw[f] = q[0], k.qx[f] = q[1], k.qy[f] = q[2], k.qz[f] = q[3];
    }
    if (bone_ && PeekTag() != Tag::KEYS) FinishBone();
}

// Needs an open bone and its mesh. The bone goes to index number minus 1, so weights naming bone 3
// find it in bones[2]; numbers without a bone in this mesh stay null. Clearing bone_ makes later
// stray keys belong to nothing.
void B3DReader::FinishBone() {
    TBone* bone = bone_;
    bone_ = nullptr;
    bone->EntityListAdd(TEntity::entity_list);
    mesh_->bones.resize(std::size_t(boneCount_), nullptr);
    mesh_->bones.back() = bone;
}
