#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Object.h"

// One [section] of a settings file: its name as it stood between the brackets and its key=value texts,
// kept (and written) in ascending byte order of the keys.
class TIniSection : public platform::Object {
  public:
    std::string Name;
    std::map<std::string, std::string> Values;

    // Inserts or replaces.
    virtual int SetValue(const std::string& key, const std::string& value);
    // The stored value, or the default when the key is missing or its value empty.
    virtual std::string GetValue(const std::string& key, const std::string& defaultValue);
    virtual int DeleteValue(const std::string& key);
    // "[name]", then "key=value" for each key, each line ending CR LF, then one blank line.
    virtual std::string GetSectionText();
    static std::shared_ptr<TIniSection> Create(const std::string& name);
};
