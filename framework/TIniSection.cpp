/*
 * Holds one section's texts in a sorted map and turns them back into settings-file text.
 */
#include "framework/TIniSection.h"

int TIniSection::SetValue(const std::string& key, const std::string& value) {
    Values[key] = value;
    return 0;
}

std::string TIniSection::GetValue(const std::string& key, const std::string& defaultValue) {
    auto it = Values.find(key);
    // A key stored with an empty value reads as the default, yet GetSectionText still writes its
    // line as "key=".
    return it == Values.end() || it->second.empty() ? defaultValue : it->second;
}

int TIniSection::DeleteValue(const std::string& key) {
    Values.erase(key);
    return 0;
}

std::string TIniSection::GetSectionText() {
    std::string text = "[" + Name + "]\r\n";
    for (const auto& [key, value] : Values) text += key + "=" + value + "\r\n";
    return text + "\r\n";
}

std::shared_ptr<TIniSection> TIniSection::Create(const std::string& name) {
    auto section = std::make_shared<TIniSection>();
    section->Name = name;
    return section;
}
