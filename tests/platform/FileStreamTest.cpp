/*
 * Checks binary file streams in their three modes against real files in a temporary folder. Tests
 * prepare a file with plain standard streams, work on it through OpenFile, and destroy the stream
 * before reading the file back, so that everything written has reached the disk. Relative names
 * resolve inside the temporary folder, which the fixture holds for the length of a test.
 */
#include "platform/FileStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/TempAppFolder.h"

namespace {

using platform::FileMode;
using platform::OpenFile;

class FileStream : public ::testing::Test {
  protected:
    static void Put(const std::string& path, const std::string& bytes) {
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before the test opens it. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    testsupport::TempAppFolder folder_;
};

// Numbers are little-endian and missing bytes count as zero. ReadShort takes 01 02 as 0x0201, then
// ReadInt finds just 03 and returns 3. The position stops at the file size, 3, instead of moving
// on to 6.
TEST_F(FileStream, ShortFileReadsAsZerosPastItsEnd) {
    Put("short.bin", "\x01\x02\x03");
    auto stream = OpenFile("short.bin");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 3);
    EXPECT_EQ(stream->ReadShort(), 0x0201);
    EXPECT_FALSE(stream->Eof());
    EXPECT_EQ(stream->ReadInt(), 3);
    EXPECT_TRUE(stream->Eof());
    EXPECT_EQ(stream->Position(), 3);
    EXPECT_EQ(stream->ReadLong(), 0);
    EXPECT_EQ(stream->ReadFloat(), 0.0f);
    // The result has the requested length, filled with zero bytes, rather than being cut short.
    EXPECT_EQ(stream->ReadString(2), std::string(2, '\0'));
    // Reaching the end is not final: seeking back makes the data readable again.
    EXPECT_EQ(stream->Seek(1), 1);
    EXPECT_EQ(stream->ReadByte(), 2);
}

TEST_F(FileStream, ReadOpensOnlyAnExistingFileAndWritesNothing) {
    EXPECT_EQ(OpenFile("missing.bin"), nullptr);
    Put("data.bin", "abc");
    auto stream = OpenFile("data.bin", FileMode::Read);
    ASSERT_NE(stream, nullptr);
    // A refused write reports 0 bytes and leaves the position alone, so the next read still starts
    // at the first byte.
    EXPECT_EQ(stream->Write("xy", 2), 0u);
    EXPECT_EQ(stream->ReadString(3), "abc");
    stream.reset();
    EXPECT_EQ(Contents("data.bin"), "abc");
}

TEST_F(FileStream, WriteCreatesOrEmptiesTheFile) {
    Put("old.txt", "old contents");
    auto stream = OpenFile("old.txt", FileMode::Write);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 0);
    stream->WriteLine("new");
    // Three characters plus the carriage return and line feed that WriteLine adds.
    EXPECT_EQ(stream->Size(), 5);
    stream.reset();
    EXPECT_EQ(Contents("old.txt"), "new\r\n");
    // The file must exist even though nothing is written to it.
    ASSERT_NE(OpenFile("fresh.txt", FileMode::Write), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file("fresh.txt"));
}

// Reads and writes share one position: reading 'a' moves it to 1, 'B' replaces the byte there, and
// the next read gives 'c' from 2. Writing at the end grows the file from 6 to 8 bytes, so
// WriteString adds no length or terminator.
TEST_F(FileStream, ReadWriteKeepsTheFileAndMixesReadsWithWrites) {
    EXPECT_EQ(OpenFile("missing.bin", FileMode::ReadWrite), nullptr);
    Put("mixed.bin", "abcdef");
    auto stream = OpenFile("mixed.bin", FileMode::ReadWrite);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->ReadByte(), 'a');
    stream->WriteByte('B');
    EXPECT_EQ(stream->ReadByte(), 'c');
    stream->Seek(6);
    stream->WriteString("gh");
    EXPECT_EQ(stream->Size(), 8);
    stream->Seek(0);
    EXPECT_EQ(stream->ReadString(8), "aBcdefgh");
    stream.reset();
    EXPECT_EQ(Contents("mixed.bin"), "aBcdefgh");
}

TEST_F(FileStream, FoldersDoNotOpenInAnyMode) {
    std::filesystem::create_directory("folder");
    // Read is included because Linux lets fopen open a folder for reading, so success there would
    // not prove that the path is a file.
    for (FileMode mode : {FileMode::Read, FileMode::Write, FileMode::ReadWrite})
        EXPECT_EQ(OpenFile("folder", mode), nullptr) << static_cast<int>(mode);
}

TEST_F(FileStream, BackslashesInThePathReadAsSlashes) {
    std::filesystem::create_directories("models/ring");
    Put("models/ring/ring.b3d", "BB3D");
    auto stream = OpenFile("models\\ring\\ring.b3d");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->ReadString(4), "BB3D");
    // On Linux a backslash is an ordinary name character, so without the conversion this would
    // create a file called "models\new.txt" in the current folder.
    ASSERT_NE(OpenFile("models\\new.txt", FileMode::Write), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file("models/new.txt"));
}

}  // namespace
