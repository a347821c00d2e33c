#pragma once

#include <string>

// Reads the theme file. Section and key are found as plain upper-cased text: the key is the first
// occurrence after the section header anywhere in the rest of the file, not bounded by the section or
// by whole words. The file is read again on every call outside a Pass.
class vv_TIniReader {
  public:
    // The value of the key in the section of <working folder>/<file>.ini, trimmed and in the file's own
    // letter case; "0" with three debug lines when it is missing or empty.
    static std::string ReadValue(const std::string& file, const std::string& section, const std::string& key);

    // The whole file, each line (ended by LF, a NUL byte or the end; CR dropped) followed by one NUL;
    // empty when the file cannot be opened.
    static std::string FileString(const std::string& path);

    // While one is alive, each file is read once and its text kept for the later calls: loading a
    // theme reads its many keys, class by class, from a file that does not change meanwhile.
    class Pass {
      public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    };
};
