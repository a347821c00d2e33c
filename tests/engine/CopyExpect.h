#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

// Copy tests: every listed field of the source set to a value no object starts with, then each checked
// on the copy, so that a field the copy forgets fails by name.
namespace copyexpect {

template <class C, class T>
struct Field {
    const char* name;
    T C::*member;
};

// Sets the fields to start, start + 1, start + 2, ...
template <class Object, class C, class T>
void SetDistinct(Object& object, std::initializer_list<Field<C, T>> fields, T start) {
    for (const auto& f : fields) object.*f.member = start++;
}

template <class Object, class C, class T>
void ExpectCopied(const Object& copy, const Object& source, std::initializer_list<Field<C, T>> fields) {
    for (const auto& f : fields) EXPECT_EQ(copy.*f.member, source.*f.member) << f.name;
}

}  // namespace copyexpect
