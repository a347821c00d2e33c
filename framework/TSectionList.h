#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/TIniSection.h"
#include "platform/Object.h"

// The sections of a settings file in the order they were added; several may share a name, and every
// lookup takes the first.
class TSectionList : public platform::Object {
  public:
    std::vector<std::shared_ptr<TIniSection>> _Sections;

    virtual std::shared_ptr<TIniSection> GetSection(const std::string& name);
    // Appends, namesakes or not.
    virtual std::shared_ptr<TIniSection> AddSection(const std::string& name);
    // Removes the first of that name; 1 when one was removed.
    virtual int RemoveSection(const std::string& name);
    static std::shared_ptr<TSectionList> Create();
};
