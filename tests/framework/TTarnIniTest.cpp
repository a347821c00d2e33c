/*
 * Pins down how settings text is read, held in memory and written back. Most tests write raw bytes
 * with WriteBytes, run them through Load, the value calls and Save, and compare GetIniText or the
 * bytes on disk with an exact string. The fixture gives each test a fresh temporary folder and
 * collects debug lines, which is how tests see faults that Load and Save do not report in their
 * results. Later tests cover what a save does to links, permissions, backups and files that are
 * already up to date.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/TTarnIni.h"
#include "platform/Log.h"
#include "tests/framework/SettingsFiles.h"
#include "tests/support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to clear it before the fixture
        // is destroyed.
        platform::SetDebugSink([this](const std::string& line) { debug.push_back(line); });
    }
    void TearDown() override { platform::SetDebugSink(nullptr); }

    // The text a file of these bytes reads as.
    std::string ReadAs(const std::string& bytes) {
        WriteBytes("in.ini", bytes);
        auto ini = TTarnIni::Create("in.ini");
        EXPECT_EQ(ini->Load(), 0);
        return ini->GetIniText();
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : debug)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::TempAppFolder folder;
    std::vector<std::string> debug;
};

// A header adds a new section at the end even when the name is taken, but keys go to the first
// section of that name. So [a] x=1 [a] y=2 gives one [a] with both keys and a second, empty one. A
// key before any header, or under the empty header [], stops the reading: in the "empty header"
// row y=2 is dropped and [b] after it is never reached.
TEST_F(SettingsFile, ReadsAsTheFormatSays) {
    struct Row {
        const char* name;
        std::string bytes, text;
    };
    // Text comes back with CR LF line ends, a blank line after each section and the keys sorted by
    // unsigned byte. That puts B (0x42) before _ (0x5F) before a (0x61), a_b before aa, and byte
    // 0xE9 last, where a signed comparison would put it first. The row with a byte 0 gives its
    // length, 7, because a string built from the bare literal would end at that byte.
    const Row rows[] = {
        {"spaces and comment", "[video]\nresolution = 1024x768 ; chosen by hand\nfullscreen=true\n",
         "[video]\r\nfullscreen=true\r\nresolution=1024x768\r\n\r\n"},
        {"quoted value keeps its quotes", "[s]\nv=\"a;b\" ; c\n", "[s]\r\nv=\"a;b\"\r\n\r\n"},
        {"second = ends the value", "[s]\na=b=c\n", "[s]\r\na=b\r\n\r\n"},
        {"empty value", "[s]\nkey==value\nonly\n", "[s]\r\nkey=\r\nonly=\r\n\r\n"},
        {"empty key", "[s]\n=x\n", "[s]\r\n=x\r\n\r\n"},
        {"open quote dropped", "[s]\nk=\"abc\nz=1\n", "[s]\r\nz=1\r\n\r\n"},
        {"namesake sections", "[a]\nx=1\n[a]\ny=2\n", "[a]\r\nx=1\r\ny=2\r\n\r\n[a]\r\n\r\n"},
        {"repeated key", "[a]\nx=1\nx=2\n", "[a]\r\nx=2\r\n\r\n"},
        {"key before any header", "x=1\n[a]\ny=2\n", ""},
        {"empty header stops at its first key", "[a]\nx=1\n[]\ny=2\n[b]\n", "[a]\r\nx=1\r\n\r\n[]\r\n\r\n"},
        {"spaces inside brackets", "[ my section ]\nk=v\n", "[ my section ]\r\nk=v\r\n\r\n"},
        {"letter case", "[Video]\n[video]\n", "[Video]\r\n\r\n[video]\r\n\r\n"},
        {"open bracket only is a key", "[a]\n[b\n", "[a]\r\n[b=\r\n\r\n"},
        {"key line that would write as a header", "[a]\n[x=y]=z\n[x=y\n", "[a]\r\n[x=y\r\n\r\n"},
        {"CR LF", "[a]\r\nk=v\r\n", "[a]\r\nk=v\r\n\r\n"},
        {"CR inside a line", "[a]\nk=x\ry\n", "[a]\r\nk=xy\r\n\r\n"},
        {"byte 0 ends a line", std::string("[a]\0k=v", 7), "[a]\r\nk=v\r\n\r\n"},
        {"no final line end", "[a]\nk=v", "[a]\r\nk=v\r\n\r\n"},
        {"key order", "[k]\nKB_UP=1\nJOYSTICK=2\nKB_DOWN=3\n", "[k]\r\nJOYSTICK=2\r\nKB_DOWN=3\r\nKB_UP=1\r\n\r\n"},
        {"by code unit", "[k]\n\xE9=6\naa=5\na_b=4\na=3\n_=2\nB=1\n",
         "[k]\r\nB=1\r\n_=2\r\na=3\r\na_b=4\r\naa=5\r\n\xE9=6\r\n\r\n"},
        {"empty file", "", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(ReadAs(row.bytes), row.text) << row.name;
}

// Comments are dropped and keys are sorted on the way through, yet neither counts as a loss that
// calls for a backup.
TEST_F(SettingsFile, SavesTheExactBytes) {
    WriteBytes("settings.ini",
               "; c\n[video]\nresolution = 1024x768 ; by hand\nfullscreen=true\n[white]\nKB_UP=38\nJOYSTICK=0\nKB_DOWN=40\n");
    auto ini = TTarnIni::Create("settings.ini");
    ini->Load();
    ini->Save(1);
    EXPECT_EQ(ReadBytes("settings.ini"),
              "[video]\r\nfullscreen=true\r\nresolution=1024x768\r\n\r\n[white]\r\nJOYSTICK=0\r\nKB_DOWN=40\r\nKB_UP=38\r\n\r\n");
    EXPECT_FALSE(fs::exists("settings.ini.tmp"));
    EXPECT_FALSE(fs::exists("settings.ini.bak"));  // nothing was lost in the reading
}

TEST_F(SettingsFile, HighBytesSurvive) {
    std::string high;
    // Counts in an int because a signed char cannot hold 128 to 255. The bytes must come back
    // unchanged, with no character set conversion in either direction.
    for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
    auto ini = TTarnIni::Create("high.ini");
    ini->SetSectionValue("s", "k", high);
    ini->Save(0);
    EXPECT_EQ(ReadBytes("high.ini"), "[s]\r\nk=" + high + "\r\n\r\n");
    auto again = TTarnIni::Create("high.ini");
    again->Load();
    EXPECT_EQ(again->GetSectionValue("s", "k", ""), high);
}

TEST_F(SettingsFile, ValuesAndDefaults) {
    auto ini = TTarnIni::Create("v.ini");
    ini->SetSectionValue("video", "resolution", "");
    ini->SetSectionValue("video", "fullscreen", "true");
    EXPECT_EQ(ini->GetSectionValue("video", "resolution", "800x600"), "800x600");  // empty reads as default
    EXPECT_EQ(ini->GetSectionValue("video", "fullscreen", "false"), "true");
    EXPECT_EQ(ini->GetSectionValue("video", "missing", "d"), "d");
    EXPECT_EQ(ini->IsSection("views"), 0);
    // Asking for a value in an absent section creates that section, so IsSection turns from 0 to
    // 1. The default itself is not stored: the text below shows [views] with no key. Deleting from
    // an absent section creates nothing.
    EXPECT_EQ(ini->GetSectionValue("views", "default", "ortho_view"), "ortho_view");
    EXPECT_EQ(ini->IsSection("views"), 1);
    ini->DeleteSectionValue("video", "fullscreen");
    ini->DeleteSectionValue("nowhere", "x");  // nothing happens
    EXPECT_EQ(ini->GetIniText(), "[video]\r\nresolution=\r\n\r\n[views]\r\n\r\n");
    EXPECT_EQ(ini->IsSection("nowhere"), 0);
}

// Two sections may share a name. Lookup and removal both take the earliest, so after one removal
// "a" finds the second, and the order of the rest is kept.
TEST_F(SettingsFile, SectionList) {
    auto list = TSectionList::Create();
    auto first = list->AddSection("a");
    auto second = list->AddSection("a");
    list->AddSection("b");
    EXPECT_EQ(list->GetSection("a"), first);
    EXPECT_EQ(list->RemoveSection("a"), 1);
    EXPECT_EQ(list->GetSection("a"), second);
    EXPECT_EQ(list->RemoveSection("zz"), 0);
    ASSERT_EQ(list->_Sections.size(), 2u);
    EXPECT_EQ(list->_Sections[1]->Name, "b");
    auto section = TIniSection::Create("s");
    section->SetValue("k", "v");
    EXPECT_EQ(section->GetValue("k", "d"), "v");
    section->DeleteValue("k");
    EXPECT_EQ(section->GetValue("k", "d"), "d");
}

// Only 1 replaces an existing file; 0 and 2 leave it alone. A missing file is written whatever the
// value, and a folder of that name is never replaced. Save returns 0 in all nine rows, so only the
// disk shows what happened.
TEST_F(SettingsFile, OverwriteRule) {
    struct Row {
        const char* where;
        int overwrite;
        bool written;
    };
    const Row rows[] = {{"file", 0, false},   {"file", 1, true},    {"file", 2, false},
                        {"missing", 0, true}, {"missing", 1, true}, {"missing", 2, true},
                        {"folder", 0, false}, {"folder", 1, false}, {"folder", 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.where) + " " + std::to_string(row.overwrite));
        // Clears what the row before left behind, which may be a file or a folder.
        fs::remove_all("t.ini");
        if (std::string(row.where) == "file") WriteBytes("t.ini", "old");
        if (std::string(row.where) == "folder") fs::create_directory("t.ini");
        auto ini = TTarnIni::Create("t.ini");
        ini->AddSection("new");
        EXPECT_EQ(ini->Save(row.overwrite), 0);
        if (std::string(row.where) == "folder") {
            EXPECT_TRUE(fs::is_directory("t.ini"));
        } else {
            EXPECT_EQ(ReadBytes("t.ini"), row.written ? "[new]\r\n\r\n" : "old");
        }
    }
    // A folder reads as nothing.
    auto fromFolder = TTarnIni::Create("t.ini");
    // The last row of the table left t.ini as a folder.
    fromFolder->Load();
    EXPECT_EQ(fromFolder->GetIniText(), "");
}

TEST_F(SettingsFile, UncreatableFileChangesNothingAndSaysWhy) {
    auto ini = TTarnIni::Create("no/such/folder/s.ini");
    ini->AddSection("a");
    // The result is 0 here too, so the debug line is the only report of the failure. Missing
    // folders are not created, and the settings in memory stay usable.
    EXPECT_EQ(ini->Save(1), 0);
    EXPECT_FALSE(fs::exists("no"));
    EXPECT_TRUE(Logged("no/such/folder/s.ini"));
    EXPECT_EQ(ini->GetIniText(), "[a]\r\n\r\n");
}

TEST_F(SettingsFile, UnreadableFileLoadsNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    WriteBytes("locked.ini", "[a]\nk=v\n");
    chmod("locked.ini", 0);
    auto ini = TTarnIni::Create("locked.ini");
    // Added before the load to show that a failed load neither clears nor extends what is held.
    ini->AddSection("mine");
    EXPECT_EQ(ini->Load(), 0);
    EXPECT_EQ(ini->GetIniText(), "[mine]\r\n\r\n");
    EXPECT_TRUE(Logged("locked.ini"));
}

TEST_F(SettingsFile, BackslashesReadAsSlashes) {
    fs::create_directory("sub");
    WriteBytes("sub/s.ini", "[a]\nk=v\n");
    // On POSIX systems a backslash is an ordinary character in a file name, so without the
    // conversion this would name a single file in the current folder.
    auto ini = TTarnIni::Create("sub\\s.ini");
    ini->Load();
    EXPECT_EQ(ini->GetSectionValue("a", "k", ""), "v");
}

// Skipping a save must depend on the file as well as on the settings: after the outside edit the
// held text is the same as before, and the save still has to write.
TEST_F(SettingsFile, UnchangedSaveLeavesTheFileAlone) {
    auto ini = TTarnIni::Create("s.ini");
    ini->SetSectionValue("a", "k", "v");
    ini->Save(1);
    auto before = StampOf("s.ini");
    ASSERT_TRUE(before);
    for (int i = 0; i < 3; ++i) ini->Save(1);
    EXPECT_EQ(StampOf("s.ini"), before);  // same inode, size and time: not written

    WriteBytes("s.ini", "edited by hand");  // an outside edit: the next save rewrites it
    ini->Save(1);
    EXPECT_EQ(ReadBytes("s.ini"), "[a]\r\nk=v\r\n\r\n");

    ini->SetSectionValue("a", "k", "w");  // a change is written
    ini->Save(1);
    EXPECT_EQ(ReadBytes("s.ini"), "[a]\r\nk=w\r\n\r\n");
}

TEST_F(SettingsFile, ReplacementKeepsPermissionsAndFollowsNoLinkForTheTemporary) {
    WriteBytes("s.ini", "old");
    chmod("s.ini", 0640);
    WriteBytes("victim", "untouched");
    // A link already waits under the temporary's name. Opening it for writing would overwrite
    // victim, so the save has to get rid of the link instead.
    fs::create_symlink("victim", "s.ini.tmp");
    auto ini = TTarnIni::Create("s.ini");
    ini->AddSection("a");
    ini->Save(1);
    EXPECT_EQ(ReadBytes("s.ini"), "[a]\r\n\r\n");
    EXPECT_EQ(ReadBytes("victim"), "untouched");
    // symlink_status looks at the link itself, where a plain exists would follow it.
    EXPECT_FALSE(fs::exists(fs::symlink_status("s.ini.tmp")));
    struct stat st {};
    ASSERT_EQ(stat("s.ini", &st), 0);
    // The mask strips the file type bits. A new file commonly gets 0644, so 0640 shows that the
    // mode was carried over.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SettingsFile, SavingThroughALinkReplacesTheFileItNames) {
    // Written in place, the file behind a link changes and the link stays; replacing the link itself
    // would leave the file it names behind unchanged.
    fs::create_directory("conf");
    WriteBytes("conf/real.ini", "[a]\nk=v\n");
    fs::create_symlink("conf/real.ini", "s.ini");
    auto ini = TTarnIni::Create("s.ini");
    ini->Load();
    ini->SetSectionValue("a", "k", "w");
    ini->Save(1);
    EXPECT_TRUE(fs::is_symlink("s.ini"));
    EXPECT_EQ(ReadBytes("conf/real.ini"), "[a]\r\nk=w\r\n\r\n");
    // No temporary may stay behind, neither beside the real file nor beside the link.
    EXPECT_FALSE(fs::exists("conf/real.ini.tmp"));
    EXPECT_FALSE(fs::exists(fs::symlink_status("s.ini.tmp")));
    ini->Save(1);  // unchanged: nothing written
    EXPECT_TRUE(fs::is_symlink("s.ini"));
}

TEST_F(SettingsFile, MalformedFileIsBackedUpOnceBeforeItIsReplaced) {
    const std::string original = "[a]\nk=v\nbad=\"open\n[]\nlost=1\n[b]\nlost=2\n";
    WriteBytes("s.ini", original);
    auto ini = TTarnIni::Create("s.ini");
    ini->Load();
    EXPECT_TRUE(Logged("s.ini line 3"));  // the open quote
    EXPECT_TRUE(Logged("s.ini line 5"));  // the key outside a named section
    EXPECT_FALSE(fs::exists("s.ini.bak"));  // reading keeps the file as it is
    ini->Save(1);
    EXPECT_EQ(ReadBytes("s.ini.bak"), original);
    EXPECT_EQ(ReadBytes("s.ini"), "[a]\r\nk=v\r\n\r\n[]\r\n\r\n");
    ini->SetSectionValue("a", "k", "w");
    ini->Save(1);
    EXPECT_EQ(ReadBytes("s.ini.bak"), original);  // the backup is of the file read, kept once
}

// Loading does not clear first. Each of the two loads appends another [a], while k=v goes to the
// first one beside mine=1, so the later two stay empty.
TEST_F(SettingsFile, LoadAddsToWhatIsHeld) {
    WriteBytes("s.ini", "[a]\nk=v\n");
    auto ini = TTarnIni::Create("s.ini");
    ini->SetSectionValue("a", "mine", "1");
    ini->Load();
    ini->Load();
    EXPECT_EQ(ini->GetIniText(), "[a]\r\nk=v\r\nmine=1\r\n\r\n[a]\r\n\r\n[a]\r\n\r\n");
}

}  // namespace
