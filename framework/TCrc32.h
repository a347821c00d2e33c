#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Stream.h"

// The standard CRC-32 (reflected polynomial 0xEDB88320, start 0xFFFFFFFF, final complement) over a byte
// buffer, a whole stream, a 32-bit integer, a 32-bit float or a text. Results hold the CRC's 32 bits as a
// signed integer (a CRC at or above 0x80000000 reads negative); callers only compare them.
class TCrc32 : public platform::Object {
  public:
    // The lookup table, shared by every instance: empty until the first TCrc32 is made, then 256 entries.
    // NOTE: the checksums are computed by zlib and do not need it.
    static std::vector<std::uint32_t> crc_table;

    // Fills crc_table when it is still empty.
    TCrc32();

    // Fills crc_table with the register after shifting each byte value through eight rounds; gives 0.
    virtual std::int32_t crc_init();
    // The buffer's bytes from first to last.
    virtual std::int32_t crc_bank(std::span<const std::uint8_t> bank);
    // The whole stream from position 0, read byte by byte; the stream is left at its end.
    virtual std::int32_t crc_stream(platform::Stream& stream);
    // The value's four bytes, least significant first.
    virtual std::int32_t crc_int(std::int32_t value);
    // The four bytes of the value's single-precision bit pattern, least significant first.
    virtual std::int32_t crc_float(float value);
    // One byte per character (its low 8 bits), first character first; needs no instance.
    static std::int32_t crc_string(const std::string& text);
};

// Registers TCrc32 with the type registry; a second call returns at once. It does not build the table.
int InitCrc32Module();

// Puts the CRC module back to its start: the table empty again.
void ResetCrc32Module();
