// The size of the pages the kernel maps the program with.
#pragma once

#include <sys/auxv.h>

// The largest page any of our processors uses.
constexpr unsigned long largest_page = 65536;

// From the auxiliary vector, which Linux always fills in; 0 where it is not
// given, which each user of it rounds to its own safe side.
inline unsigned long pagesize() { return getauxval(AT_PAGESZ); }
