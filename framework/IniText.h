#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

// The text helpers of the settings file reader.

// Splits at delimiter characters outside quotes (quotes kept), each field trimmed; at least one field.
// With several delimiter characters the first field ends at the first of them, the next at the next,
// and once all are used the last one serves on; with none the whole text is one field. A quote still
// open at the end drops the text after the last field.
std::vector<std::string> SmartSplit(const std::string& text, const std::string& delimiters, const std::string& quote);

// Like SmartSplit, and also says whether nothing ended a field because a quote was still open at the
// end (the whole text dropped).
std::vector<std::string> SmartSplit(const std::string& text, const std::string& delimiters, const std::string& quote,
                                    bool& droppedOpenQuote);

// The line without its ";" comment (outside double quotes), trimmed; "" for a line whose double quote
// never closes before such a comment.
std::string cleanVal(const std::string& line);
std::string cleanVal(const std::string& line, bool& droppedOpenQuote);

// Splits the trimmed text at each character equal to the whole delimiter, fields untrimmed; none for
// an empty delimiter.
std::optional<std::list<std::string>> SplitString(const std::string& text, const std::string& delimiter);
