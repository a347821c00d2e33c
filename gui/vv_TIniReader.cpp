/*
 * Looks up ini values by searching an upper-cased copy of the file and cutting the answer out of
 * the original at the same positions. FileString ends each line with a NUL, so a value runs from
 * its '=' to the next NUL. Outside a Pass each lookup reads the file anew; while a Pass lives, the
 * texts stay in one map keyed by path, and the last Pass to end empties it.
 */
#include "gui/vv_TIniReader.h"

#include <map>
#include <vector>

#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

// Only a-z change, so positions agree between the copy and the original.
std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return text;
}

// Removes characters of code 0-32 from both ends (the NUL line ends among them).
std::string TrimControl(const std::string& text) {
    // The cast stops bytes above 127 from turning negative, and so blank, where char is signed.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// A file's text and its upper-cased copy.
struct ReadText {
    std::string text, upper;
};

// A count rather than a flag, so the end of a nested Pass does not drop texts the outer one still
// uses.
int passesOpen = 0;

std::map<std::string, ReadText>& KeptFiles() {
    static std::map<std::string, ReadText> kept;
    return kept;
}

ReadText Read(const std::string& path) {
    ReadText read{vv_TIniReader::FileString(path), {}};
    read.upper = UpperAscii(read.text);
    return read;
}

// The file's text: kept from earlier in the pass, or else read now into `once`.
const ReadText& TextOf(const std::string& path, ReadText& once) {
    if (passesOpen == 0) return once = Read(path);
    auto kept = KeptFiles().find(path);
    // A file that cannot be opened is kept as empty text too, so it is not tried again during the
    // pass.
    if (kept == KeptFiles().end()) kept = KeptFiles().emplace(path, Read(path)).first;
    return kept->second;
}

}  // namespace

vv_TIniReader::Pass::Pass() { ++passesOpen; }

vv_TIniReader::Pass::~Pass() {
    if (--passesOpen == 0) KeptFiles().clear();
}

std::string vv_TIniReader::ReadValue(const std::string& file, const std::string& section, const std::string& key) {
    const std::string header = "[" + UpperAscii(TrimControl(section)) + "]";
    const std::string upperKey = UpperAscii(TrimControl(key));
    const std::string path = platform::CurrentDir() + "/" + file + ".ini";
    ReadText once;
    const ReadText& read = TextOf(path, once);
    const std::string& text = read.text;
    const std::string& upper = read.upper;

    std::string value;
    const std::size_t headerAt = upper.find(header);
    if (headerAt != std::string::npos && !upperKey.empty()) {
        // Starts one character past the header, stepping over the NUL that ends its line.
        const std::size_t keyAt = upper.find(upperKey, headerAt + header.size() + 1);
        if (keyAt != std::string::npos) {
            const std::size_t equalsAt = upper.find('=', keyAt + 1);
            if (equalsAt != std::string::npos) {
                const std::size_t endAt = upper.find('\0', equalsAt + 1);
                // For the line "Colour = Red" the cut gives " Red", trimmed to "Red".
                if (endAt != std::string::npos) value = TrimControl(text.substr(equalsAt + 1, endAt - equalsAt - 1));
            }
        }
    }
    if (value.empty()) {
        platform::DebugLog("INIREADER ERROR");
        platform::DebugLog("File: " + path);
        platform::DebugLog("IniReader :: Could not find value for '" + upperKey + "' in section '" + header + "'");
        return "0";
    }
    return value;
}

std::string vv_TIniReader::FileString(const std::string& path) {
    auto file = platform::OpenFile(path);
    if (!file) return "";
    std::vector<char> bytes(static_cast<std::size_t>(file->Size()));
    bytes.resize(file->Read(bytes.data(), bytes.size()));

    std::string result;
    result.reserve(bytes.size() + 1);
    bool lineOpen = false;
    for (char c : bytes) {
        if (c == '\n' || c == '\0') {
            result += '\0';
            lineOpen = false;
        } else if (c != '\r') {
            result += c;
            lineOpen = true;
        } else {
            // A CR is dropped but still counts as an open line, so a file ending in a lone CR gets
            // its closing NUL.
            lineOpen = true;
        }
    }
    if (lineOpen) result += '\0';
    return result;
}
