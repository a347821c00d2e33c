/*
 * Reads a settings file into named sections and writes them back as text. Load passes the bytes to
 * ParseLines, which cleans each line, opens a section at a header and stores keys through
 * SetSectionValue; Save builds its text with GetIniText and replaces the file. Parsing raises
 * keepBackup_ and a save clears it once the backup exists, while lastWrite_ lets a save of
 * unchanged text be skipped. Load and Save return 0 whatever happened.
 */
#include "framework/TTarnIni.h"

#include "framework/IniText.h"
#include "platform/Convert.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

constexpr int pathMissing = 0;
constexpr int pathRegularFile = 1;

}  // namespace

int TTarnIni::Load() {
    const std::string path = platform::ForwardSlashes(Filename);
    if (platform::FileType(path) != pathRegularFile) return 0;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (bytes) ParseLines(*bytes);
    return 0;
}

void TTarnIni::ParseLines(const std::string& bytes) {
    std::string current;
    std::size_t pos = 0;
    int lineNumber = 0;
    auto malformed = [&](const std::string& what) {
        platform::DebugLog("[settings] " + Filename + " line " + platform::IntToText(lineNumber) + ": " + what);
        keepBackup_ = true;
    };
    while (pos < bytes.size()) {
        // A line ends at LF, a byte 0 or the end; carriage returns vanish wherever they stand.
        std::string line;
        while (pos < bytes.size() && bytes[pos] != '\n' && bytes[pos] != '\0') {
            if (bytes[pos] != '\r') line += bytes[pos];
            ++pos;
        }
        // Steps over the terminator, so "a=1", CR, LF, "b=2" gives the lines "a=1" and "b=2".
        // After the last line pos may pass the size, which just ends the loop.
        ++pos;
        ++lineNumber;

        bool dropped = false;
        std::string cleaned = cleanVal(line, dropped);
        if (dropped) malformed("unclosed quote, line dropped");
        if (cleaned.empty()) continue;
        if (cleaned.front() == '[' && cleaned.back() == ']' && cleaned.size() >= 2) {
            current = cleaned.substr(1, cleaned.size() - 2);
            // A repeated header appends a second section, yet the keys below it go to the first of
            // that name, because SetSectionValue looks it up by name: [A] x=1 [A] y=2 puts both
            // keys in the first A and leaves the second empty.
            AddSection(current);
            continue;
        }
        // Also true after the header "[]", which adds a section with an empty name. Sections and
        // keys read up to here stay.
        if (current.empty()) {
            malformed("key line outside a named section, reading stops");
            return;
        }
        std::vector<std::string> fields = SmartSplit(cleaned, "=", "\"");
        std::string key = platform::Trim(fields[0]);
        // Fields after the second are ignored, so k=a=b stores "a"; a line without an equals sign
        // becomes a key with an empty value.
        std::string value = fields.size() > 1 ? platform::Trim(fields[1]) : "";
        // "[a=b]=c" keeps key "[a" and value "b]"; written back as "[a=b]" it would read as a header.
        if (!key.empty() && key.front() == '[' && !value.empty() && value.back() == ']') {
            malformed("key line that would be written as a section header, line dropped");
            continue;
        }
        SetSectionValue(current, key, value);
    }
}

int TTarnIni::Save(int overwrite) {
    const std::string path = platform::ForwardSlashes(Filename);
    int type = platform::FileType(path);
    if (!(type == pathMissing || (type == pathRegularFile && overwrite == 1))) return 0;
    std::string text = GetIniText();
    // The stamp is taken from the disk again, so a file altered since the last write is written
    // once more even when the text is the same.
    if (type == pathRegularFile && lastWrite_ && lastWrite_->text == text && lastWrite_->stamp == StampOf(path))
        return 0;
    // The backup must come before the replacement, which would destroy the old bytes. If it cannot
    // be read or written, the file stays untouched and keepBackup_ stays set, so the next save
    // tries again.
    if (type == pathRegularFile && keepBackup_) {
        std::optional<std::string> old = ReadWholeFile(path);
        if (!old || !ReplaceFileAtomically(path + ".bak", *old)) {
            platform::DebugLog("[settings] " + Filename + " not saved: its backup could not be made");
            return 0;
        }
        // Cleared so that a later save does not overwrite the backup with the text written below.
        keepBackup_ = false;
    }
    // The stamp is taken after the replacement and so describes the new file. A failed write
    // leaves lastWrite_ as it was.
    if (ReplaceFileAtomically(path, text)) lastWrite_ = Written{std::move(text), StampOf(path)};
    return 0;
}

std::shared_ptr<TIniSection> TTarnIni::AddSection(const std::string& name) { return Sections->AddSection(name); }

std::shared_ptr<TIniSection> TTarnIni::GetSection(const std::string& name) { return Sections->GetSection(name); }

int TTarnIni::IsSection(const std::string& name) { return GetSection(name) ? 1 : 0; }

int TTarnIni::SetSectionValue(const std::string& section, const std::string& key, const std::string& value) {
    std::shared_ptr<TIniSection> target = GetSection(section);
    if (!target) target = AddSection(section);
    target->SetValue(key, value);
    return 0;
}

// Unlike SetSectionValue and GetSectionValue, this does not append a missing section.
int TTarnIni::DeleteSectionValue(const std::string& section, const std::string& key) {
    if (std::shared_ptr<TIniSection> target = GetSection(section)) target->DeleteValue(key);
    return 0;
}

std::string TTarnIni::GetSectionValue(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) {
    std::shared_ptr<TIniSection> target = GetSection(section);
    if (!target) {
        // Reading changes the object here: IsSection gives 1 for this name afterwards.
        AddSection(section);
        return defaultValue;
    }
    return target->GetValue(key, defaultValue);
}

std::string TTarnIni::GetIniText() {
    std::string text;
    for (const auto& section : Sections->_Sections) text += section->GetSectionText();
    return text;
}

std::shared_ptr<TTarnIni> TTarnIni::Create(const std::string& filename) {
    auto ini = std::make_shared<TTarnIni>();
    ini->Filename = filename;
    return ini;
}
