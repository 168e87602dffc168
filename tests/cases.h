// One row of a table of runs: a program, its input and the exact bytes of its answer.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

struct Case {
	const char *program;
	const char *label;    // the test's name, after the program's
	const char *input;    // null: no input file at all / standard input closed
	const char *expected; // the whole answer, byte for byte
};

// A row's test name: its program's name and its label, which another
// program's row may share.
inline std::string label(const testing::TestParamInfo<Case> &info)
{
	return std::string(info.param.program) + "_" + info.param.label;
}

inline void PrintTo(const Case &c, std::ostream *os)
{
	*os << c.program << " <" << (c.input ? testing::PrintToString(std::string(c.input)) : "none") << ">";
}
