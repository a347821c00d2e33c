#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "framework/IniText.h"

namespace {

using Fields = std::vector<std::string>;

TEST(SmartSplitText, FieldsOutsideQuotes) {
    struct Row {
        std::string text, delimiters, quote;
        Fields fields;
    };
    const Row rows[] = {
        {"", ";", "\"", {""}},
        {"a=b=c", "=", "\"", {"a", "b", "c"}},
        {"key==value", "=", "\"", {"key", "", "value"}},
        {"=x", "=", "\"", {"", "x"}},
        {"a=", "=", "\"", {"a"}},  // a delimiter last adds no empty field
        {" a = b ", "=", "\"", {"a", "b"}},
        {"k=\"a;b\" ; c", ";", "\"", {"k=\"a;b\"", "c"}},
        {"k=\"abc", ";", "\"", {""}},          // the quote never closes: all dropped
        {"a;k=\"x", ";", "\"", {"a"}},         // the text after the last field is dropped
        {"a\"b\"c", ";", "\"\"", {"a\"b\"c"}},  // a two-character quote never matches
        // Several delimiters: each ends one field, the last one serves on.
        {"1,2;3;4,5", ",;", "\"", {"1", "2", "3", "4,5"}},
        {"1,2,3", ",;", "\"", {"1", "2,3"}},
        {"a;b", "", "\"", {"a;b"}},  // no delimiter: one field
    };
    for (const Row& row : rows) EXPECT_EQ(SmartSplit(row.text, row.delimiters, row.quote), row.fields) << row.text;
}

TEST(SmartSplitText, CleanValCutsTheCommentAndDropsOpenQuotes) {
    struct Row {
        std::string line, cleaned;
        bool dropped;
    };
    const Row rows[] = {
        {"", "", false},
        {"; comment", "", false},
        {"  resolution = 1024x768 ; by hand", "resolution = 1024x768", false},
        {"v=\"a;b\" ; c", "v=\"a;b\"", false},
        {"k=\"abc", "", true},
        {"\"", "", true},
        {"[video]", "[video]", false},
    };
    for (const Row& row : rows) {
        bool dropped = true;
        EXPECT_EQ(cleanVal(row.line, dropped), row.cleaned) << row.line;
        EXPECT_EQ(dropped, row.dropped) << row.line;
        EXPECT_EQ(cleanVal(row.line), row.cleaned);
    }
}

TEST(SplitStringText, FieldsUntrimmed) {
    using List = std::list<std::string>;
    struct Row {
        std::string text, delimiter;
        List fields;
    };
    const Row rows[] = {
        {"", ",", {""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a", ""}},
        {"  a , b  ", ",", {"a ", " b"}},  // the whole text is trimmed, the fields are not
        {"a,b", ",,", {"a,b"}},            // a longer delimiter never matches
        {"640x480", "x", {"640", "480"}},
    };
    for (const Row& row : rows) {
        auto fields = SplitString(row.text, row.delimiter);
        ASSERT_TRUE(fields.has_value()) << row.text;
        EXPECT_EQ(*fields, row.fields) << row.text;
    }
    EXPECT_FALSE(SplitString("a,b", "").has_value());
}

}  // namespace
