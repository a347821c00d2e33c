#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/TTarnIni.h"

// Loads any bytes as a settings file, saves what was read, loads that again: the second text must be
// the first to the byte. Works in `folder`; gives an empty text when the round trip holds, else what
// went wrong.
inline std::string TTarnIniRoundTrip(const std::uint8_t* data, std::size_t size, const std::string& folder) {
    const std::string input = folder + "/in.ini";
    const std::string saved = folder + "/saved.ini";
    std::ofstream(input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    auto first = TTarnIni::Create(input);
    first->Load();
    first->Filename = saved;
    std::remove(saved.c_str());
    first->Save(1);
    std::ifstream in(saved, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (written != first->GetIniText()) return "the saved file differs from the text";
    auto second = TTarnIni::Create(saved);
    second->Load();
    if (second->GetIniText() != written) return "the saved text reads back as\n" + second->GetIniText();
    return "";
}
