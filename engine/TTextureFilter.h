#pragma once

#include <list>
#include <string>

// A text and flags: every texture loaded later whose file name contains the text gets the flags.
class TTextureFilter {
  public:
    // The filters in the order they were added; the graphics start-up adds one each time.
    static std::list<TTextureFilter> filter_list;

    std::string text;  // searched for in a file name, case-sensitive; empty matches every name
    int flags = 0;     // ORed into a matching texture's flags
};
