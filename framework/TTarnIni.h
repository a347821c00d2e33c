#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/AtomicFile.h"
#include "framework/TIniSection.h"
#include "framework/TSectionList.h"
#include "platform/Object.h"

// A settings file in memory: sections of key=value texts, read with Load and written whole with Save.
// Comments, blank lines and spacing are not kept; keys come out sorted, sections in list order.
class TTarnIni : public platform::Object {
  public:
    std::string Filename;  // relative to the working folder
    std::int32_t Loaded = 0;
    std::int32_t Saved = 0;
    std::shared_ptr<TSectionList> Sections = TSectionList::Create();

    // Adds what the file holds to what the object holds. A missing or unreadable file adds nothing; a
    // key line outside a named section stops the reading; a line whose quote never closes is dropped.
    virtual int Load();
    // Writes GetIniText when nothing is at the path, or when a regular file is there and overwrite is
    // exactly 1. The file is replaced atomically; a save whose text equals this object's last write,
    // while the file is still that write, writes nothing. The first save over a file that read as
    // malformed keeps the old bytes as its name plus ".bak".
    virtual int Save(int overwrite);
    // Appends, also when one of that name exists.
    virtual std::shared_ptr<TIniSection> AddSection(const std::string& name);
    virtual std::shared_ptr<TIniSection> GetSection(const std::string& name);
    virtual int IsSection(const std::string& name);
    // Into the first section of that name, appended first when there is none.
    virtual int SetSectionValue(const std::string& section, const std::string& key, const std::string& value);
    virtual int DeleteSectionValue(const std::string& section, const std::string& key);
    // The stored value when present and not empty, else the default. A missing section is appended
    // empty (and so written by the next save); a missing key is not added.
    virtual std::string GetSectionValue(const std::string& section, const std::string& key,
                                        const std::string& defaultValue);
    virtual std::string GetIniText();
    static std::shared_ptr<TTarnIni> Create(const std::string& filename);

  private:
    struct Written {
        std::string text;
        std::optional<FileStamp> stamp;
    };

    void ParseLines(const std::string& bytes);

    std::optional<Written> lastWrite_;
    bool keepBackup_ = false;  // the file read was malformed: the next save over it keeps it
};
