/*
 * Reduces buffers, streams, numbers and texts to CRC-32 values. Each input becomes a run of bytes
 * for Checksum, which hands them to zlib, and AsResult turns the outcome into a signed integer.
 * The shared table is filled beside this path and takes no part in it.
 */
#include "framework/TCrc32.h"

#include <zlib.h>

#include <algorithm>
#include <bit>

#include "platform/TypeRegistry.h"

std::vector<std::uint32_t> TCrc32::crc_table;

namespace {

// zlib's crc32 computes exactly this checksum; its length argument is narrower than a buffer can be.
std::uint32_t Checksum(std::uint32_t crc, const std::uint8_t* bytes, std::size_t size) {
    // The running value starts at 0 because zlib applies the start value and final complement
    // itself. An empty input skips the loop and gives 0.
    while (size > 0) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = static_cast<std::uint32_t>(crc32(crc, bytes, chunk));
        bytes += chunk;
        size -= chunk;
    }
    return crc;
}

std::int32_t AsResult(std::uint32_t crc) { return static_cast<std::int32_t>(crc); }

std::int32_t LittleEndianWord(std::uint32_t word) {
    // Shifts fix the byte order whatever the host's: 1 becomes 01 00 00 00.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
    return AsResult(Checksum(0, bytes, sizeof bytes));
}

}  // namespace

TCrc32::TCrc32() {
    if (crc_table.empty()) {
        crc_table.resize(256);
        crc_init();
    }
}

std::int32_t TCrc32::crc_init() {
    crc_table.resize(256);
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // For n = 128, seven shifts leave 1 and the eighth round gives 0xEDB88320.
        for (int round = 0; round < 8; ++round) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        crc_table[n] = c;
    }
    return 0;
}

std::int32_t TCrc32::crc_bank(std::span<const std::uint8_t> bank) {
    return AsResult(Checksum(0, bank.data(), bank.size()));
}

std::int32_t TCrc32::crc_stream(platform::Stream& stream) {
    stream.Seek(0);
    std::uint32_t crc = 0;
    std::uint8_t buffer[4096];
    for (std::int64_t left = stream.Size(); left > 0;) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(left, sizeof buffer));
        const std::size_t got = stream.Read(buffer, want);
        // A read that delivers nothing ends the loop early; the result then covers the bytes read
        // so far.
        if (got == 0) break;
        crc = Checksum(crc, buffer, got);
        left -= static_cast<std::int64_t>(got);
    }
    return AsResult(crc);
}

std::int32_t TCrc32::crc_int(std::int32_t value) { return LittleEndianWord(static_cast<std::uint32_t>(value)); }

std::int32_t TCrc32::crc_float(float value) { return LittleEndianWord(std::bit_cast<std::uint32_t>(value)); }

std::int32_t TCrc32::crc_string(const std::string& text) {
    return AsResult(Checksum(0, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int InitCrc32Module() {
    static bool done = false;
    if (done) return 0;
    done = true;
    platform::RegisterClass<TCrc32>("TCrc32").Creatable();
    return 0;
}

// The next TCrc32 constructed finds the table empty and refills it.
void ResetCrc32Module() { TCrc32::crc_table.clear(); }
