/*
 * Keeps the sections in a vector and searches it from the front, so among namesakes the earliest
 * added is the one found or removed.
 */
#include "framework/TSectionList.h"

#include <algorithm>

std::shared_ptr<TIniSection> TSectionList::GetSection(const std::string& name) {
    for (const auto& section : _Sections)
        if (section->Name == name) return section;
    return nullptr;
}

std::shared_ptr<TIniSection> TSectionList::AddSection(const std::string& name) {
    auto section = TIniSection::Create(name);
    _Sections.push_back(section);
    return section;
}

int TSectionList::RemoveSection(const std::string& name) {
    auto it = std::find_if(_Sections.begin(), _Sections.end(), [&](const auto& s) { return s->Name == name; });
    if (it == _Sections.end()) return 0;
    // The rest keep their order, and a later namesake becomes the one GetSection finds. A caller
    // still holding the removed section keeps it alive.
    _Sections.erase(it);
    return 1;
}

std::shared_ptr<TSectionList> TSectionList::Create() { return std::make_shared<TSectionList>(); }
