/*
 * Cuts lines of settings text into values. SmartSplit walks the text once, flipping a flag at each
 * quote and cutting only while it is off; cleanVal keeps the first field of such a split at ";",
 * and SplitString cuts without regard to quotes.
 */
#include "framework/IniText.h"

#include "platform/Convert.h"

std::vector<std::string> SmartSplit(const std::string& text, const std::string& delimiters, const std::string& quote,
                                    bool& droppedOpenQuote) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuote = false;
    std::size_t delimiterIndex = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A quote text of more than one character never equals one character.
        if (quote.size() == 1 && c == quote[0]) inQuote = !inQuote;
        // Only one delimiter counts at a time: "a=b;c" with "=;" gives "a", "b", "c", but a ";"
        // before the "=" would stay in the first field.
        bool isDelimiter = delimiterIndex < delimiters.size() && c == delimiters[delimiterIndex];
        if (!isDelimiter || inQuote) field += c;
        if (!inQuote && (isDelimiter || i + 1 == text.size())) {
            fields.push_back(platform::Trim(field));
            field.clear();
            if (delimiterIndex + 1 < delimiters.size()) ++delimiterIndex;
        }
    }
    droppedOpenQuote = fields.empty() && !text.empty();
    // cleanVal takes the front of the result unchecked, so the list must not be empty.
    if (fields.empty()) fields.emplace_back();
    return fields;
}

std::vector<std::string> SmartSplit(const std::string& text, const std::string& delimiters, const std::string& quote) {
    bool dropped = false;
    return SmartSplit(text, delimiters, quote, dropped);
}

std::string cleanVal(const std::string& line, bool& droppedOpenQuote) {
    droppedOpenQuote = false;
    if (line.empty()) return "";
    return SmartSplit(platform::Trim(line), ";", "\"", droppedOpenQuote).front();
}

std::string cleanVal(const std::string& line) {
    bool dropped = false;
    return cleanVal(line, dropped);
}

std::optional<std::list<std::string>> SplitString(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) return std::nullopt;
    std::string trimmed = platform::Trim(text);
    std::list<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        if (delimiter.size() == 1 && trimmed[i] == delimiter[0]) {
            fields.push_back(trimmed.substr(start, i - start));
            start = i + 1;
        }
    }
    // A delimiter at the end leaves an empty last field: "a," gives "a" and "", where SmartSplit
    // gives just "a".
    fields.push_back(trimmed.substr(start));
    return fields;
}
