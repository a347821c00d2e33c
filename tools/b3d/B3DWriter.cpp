/*
 * Appends values to one growing byte buffer and keeps a stack of offsets to the size fields still
 * to be filled in. Integers, floats, texts and tags all pass through WriteBytes, so the buffer's
 * length is the current write position.
 */
#include "tools/b3d/B3DWriter.h"

#include <cassert>
#include <cstring>
#include <fstream>

namespace b3d {

namespace {

void PutLE32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

void B3DWriter::BeginChunk(const char tag[4]) {
    WriteBytes(tag, 4);
    open_.push_back(bytes_.size());
    WriteInt(0);
}

void B3DWriter::EndChunk() {
    assert(!open_.empty());
    const size_t sizeAt = open_.back();
    open_.pop_back();
    // The 4 leaves out the size field itself, while closed inner chunks count in full. With a tag
    // and one int, the field is at 4 and the end at 12, so the size is 4.
    PutLE32(&bytes_[sizeAt], static_cast<uint32_t>(bytes_.size() - sizeAt - 4));
}

void B3DWriter::WriteInt(int32_t value) {
    uint8_t raw[4];
    PutLE32(raw, static_cast<uint32_t>(value));
    WriteBytes(raw, 4);
}

void B3DWriter::WriteFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    uint8_t raw[4];
    PutLE32(raw, bits);
    WriteBytes(raw, 4);
}

void B3DWriter::WriteString(const std::string& text) {
    WriteBytes(text.c_str(), text.size() + 1);
}

void B3DWriter::WriteBytes(const void* data, size_t count) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + count);
}

bool B3DWriter::Save(const std::string& path) const {
    if (!open_.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out);
}

}  // namespace b3d
