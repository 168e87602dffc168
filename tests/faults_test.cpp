// What the programs do when their files, streams or process limits are not
// what they expect. Each runs against what the same program writes normally.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "harness.h"
#include "out.h"

const char progname[] = "tests"; // what fail() reports begin with here

namespace {

// A report longer than its buffer is cut at 255 bytes and still ends with
// its line feed: one line of 256 bytes in all.
TEST(FailureReport, CutShortStillOneLine)
{
	std::string file(300, 'f');
	EXPECT_EXIT(fail("cannot open", ENOENT, file.c_str()), testing::ExitedWithCode(1),
	            "^tests: cannot open f{236}\n$");
	EXPECT_EXIT(fail("cannot open", ENOENT, "x.in"), testing::ExitedWithCode(1),
	            "^tests: cannot open x.in: No such file or directory\n$");
}

// The smallest stack every program answers from; the sanitizer runtime needs
// more for itself, and so does an emulator, which runs on the same stack.
// pellmod counts the stack in whole pages: with pages larger than that, the
// smallest is two pages.
Via smallest_stack()
{
	long bytes = SANITIZED ? 65536 : *EMULATOR ? 32768 : 16384;
	return limit(RLIMIT_STACK, std::max(bytes, 2 * pagesize()));
}

std::string by_name(const testing::TestParamInfo<std::string> &info) { return info.param; }

// A named-file program in a fresh folder, with its example input and what a
// normal run writes for it and for no input file at all.
struct Files : testing::TestWithParam<std::string> {
	Scratch s;
	std::string name = GetParam();
	fs::path in = s.work() / (name + ".in"), out = s.work() / (name + ".out");
	std::string input = example(name);
	std::string answer = solve(name, input).answer, zero = solve(name, nullptr).answer;
	mode_t mask = umask(002); // the output's mode must follow it: 0664, not 0644 or 0600

	void SetUp() override { ASSERT_NE(answer, zero) << "the example does not tell input from no input"; }
	void TearDown() override { umask(mask); }

	Result go(const Via &via = {}) { return run(s, name, "7 7 7\n", In::text, Out::capture, 10, via); }

	// A run that succeeded, wrote nothing but its answer and left it in NAME.out.
	void expect_answer(const Result &r, const std::string &expected)
	{
		EXPECT_EQ(r.status, 0);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(r.err, "");
		EXPECT_TRUE(fs::is_regular_file(out));
		EXPECT_EQ(fs::status(out).permissions(), static_cast<fs::perms>(0664));
		EXPECT_EQ(slurp(out), expected);
	}

	// A run that failed with exit status 1 and exactly one line on standard error.
	void expect_failure(const Result &r, const std::string &message)
	{
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(r.err, name + ": " + message + "\n");
	}
};

TEST_P(Files, StaleLongerOutputIsTruncated)
{
	spill(in, input);
	spill(out, std::string(200, 'x') + "\n");
	expect_answer(go(), answer);
}

TEST_P(Files, OnlyTheExactInputNameCounts)
{
	std::string upper = name;
	for (char &ch : upper)
		ch = static_cast<char>(std::toupper(ch));
	for (const std::string &other : {upper + ".in", name + ".IN", name + ".in.txt", name + ".inp", name})
		spill(s.work() / other, input);
	expect_answer(go(), zero);
}

TEST_P(Files, InputDirectoryFails)
{
	fs::create_directory(in);
	expect_failure(go(), "cannot open " + name + ".in: Is a directory");
	EXPECT_FALSE(fs::exists(out)) << "the output was touched";
}

TEST_P(Files, ReadErrorFails)
{
	fs::create_symlink("/proc/self/mem", in); // opens, but reading address 0 fails
	spill(out, "old\n");
	expect_failure(go(), "read error: " + reason("EIO"));
	EXPECT_EQ(slurp(out), "") << "the output was opened before the read, so it is left empty";
}

TEST_P(Files, InputThroughSymbolicLink)
{
	fs::create_directory(s.root / "elsewhere");
	spill(s.root / "elsewhere" / "values", input);
	fs::create_symlink(s.root / "elsewhere" / "values", in);
	expect_answer(go(), answer);
	EXPECT_EQ(slurp(s.root / "elsewhere" / "values"), input);
}

TEST_P(Files, OutputDirectoryFails)
{
	spill(in, input);
	fs::create_directory(out);
	expect_failure(go(), "cannot open " + name + ".out: Is a directory");
	EXPECT_TRUE(fs::is_empty(out));
}

TEST_P(Files, WriteErrorFails)
{
	spill(in, input);
	fs::create_symlink("/dev/full", out);
	expect_failure(go(), "write error: No space left on device");
	// The report needs no more stack than the answer (several runs, since
	// where the stack begins moves from run to run).
	for (int i = 0; i < 10; i++)
		expect_failure(go(smallest_stack()), "write error: No space left on device");
}

TEST_P(Files, InputThatCannotBeOpenedFails)
{
	fs::create_symlink(name + ".in", in); // a loop
	spill(out, "old\n");
	expect_failure(go(), "cannot open " + name + ".in: " + reason("ELOOP"));
	EXPECT_EQ(slurp(out), "old\n") << "the output was touched";
}

#if !SANITIZED // the sanitizer runtime needs descriptors of its own
TEST_P(Files, NoSpareDescriptor)
{
	expect_failure(go(limit(RLIMIT_NOFILE, 1)), "cannot open " + name + ".out: Bad file descriptor");
	spill(in, input);
	expect_failure(go(limit(RLIMIT_NOFILE, 1)), "cannot open " + name + ".out: " + reason("EMFILE"));
	expect_answer(go(limit(RLIMIT_NOFILE, 3)), answer);
}
#endif

// The permission tests run the program as an unprivileged user, since root
// reads and writes whatever the permissions say; where that user cannot run
// a program, they fail rather than pass unchecked.
TEST_P(Files, UnreadableInputReadsAsEmpty)
{
	ASSERT_EQ(no_unprivileged_user(), "");
	spill(in, input);
	fs::permissions(in, fs::perms::none);
	expect_answer(go(unprivileged(s, name)), zero);
}

TEST_P(Files, ReadOnlyFolderFails)
{
	ASSERT_EQ(no_unprivileged_user(), "");
	spill(in, input);
	Via via = unprivileged(s, name);
	fs::permissions(s.work(), fs::perms::owner_read | fs::perms::owner_exec);
	expect_failure(go(via), "cannot open " + name + ".out: Permission denied");
}

INSTANTIATE_TEST_SUITE_P(named_file, Files, testing::ValuesIn(programs("named")), by_name);

// A console program fed its example input.
struct Streams : testing::TestWithParam<std::string> {
	Scratch s;
	std::string name = GetParam();

	Result go(In in, Out out) { return run(s, name, example(name), in, out); }
};

TEST_P(Streams, FullOutputFails)
{
	Result r = go(In::text, Out::full);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.err, name + ": write error: No space left on device\n");
	for (int i = 0; i < 10; i++) { // as for the named-file programs
		r = run(s, name, example(name), In::text, Out::full, 10, smallest_stack());
		EXPECT_EQ(r.status, 1) << "from a small stack";
		EXPECT_EQ(r.err, name + ": write error: No space left on device\n") << "from a small stack";
	}
	r = run(s, name, example(name), In::text, Out::full, 10, Via{.full_stderr = true});
	EXPECT_EQ(r.status, 1) << "with no room for the report either";
}

TEST_P(Streams, ClosedOutputFails)
{
	Result r = go(In::text, Out::closed);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.err, name + ": write error: Bad file descriptor\n");
}

TEST_P(Streams, ReadErrorFails)
{
	for (auto [in, why] : {std::pair{In::closed, "Bad file descriptor"}, {In::directory, "Is a directory"}}) {
		Result r = go(in, Out::capture);
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.err, name + ": read error: " + why + "\n");
		EXPECT_EQ(r.out, "");
	}
	EXPECT_TRUE(fs::is_empty(s.work())) << "wrote into its working folder";
}

INSTANTIATE_TEST_SUITE_P(console, Streams, testing::ValuesIn(programs("console")), by_name);

// pellmod under small stacks: an n the stack has room for runs on (still
// going after 0.3 s, long after a recursion that goes all the way down at
// once would have overflowed), a larger one writes a line feed alone at
// once; nothing is killed by a signal. Where the sanitizer build needs
// twice the stack, either is right. A row may give the program an
// environment of that many bytes alone, which shares the stack.
TEST(SmallStack, PellmodNeverOverflows)
{
	enum Expect { runs, refuses, either, unseen };
	const struct {
		rlim_t limit;
		const char *n;
		Expect expect;
		std::size_t environment = 0;
		rlim_t hard = 0;           // the hard limit, when not the same as the soft one
		std::size_t argument = 0;  // an argument of that many bytes, with no environment
	} rows[] = {
		{65536, "1000", either},
		{65536, "10000", refuses},
		{65536, "2147483647", refuses},
		{131072, "1000", runs},
		{131072, "10000", refuses},
		{67108864, "10000", runs}, // the whole bound, not one less
		{67108864, "10001", refuses},
		// A limit past what a signed count of bytes holds, short of
		// unlimited: counted as large, not as negative. qemu-user cannot
		// start its own thread under it.
		{9223372036854775808ULL, "1000", *EMULATOR ? unseen : runs, 0, RLIM_INFINITY},
		// Three 64 KiB pages and 60 KiB: with 64 KiB pages only the three
		// count, and 4800 levels of 48 bytes do not fit in them.
		{258048, "4800", SANITIZED ? either : pagesize() >= 65536 ? refuses : runs},
		// Two 64 KiB pages and 60 KiB, the bit of 64 KiB itself clear: a
		// rounding that cleared only that bit would keep all 188 KiB.
		{192512, "3300", SANITIZED ? either : pagesize() >= 65536 ? refuses : runs},
		// 44000 bytes of environment under 64 KiB: the page promises
		// (65536 - 44000 - 12288) / 48 = 192 levels; 1300 would be allowed
		// were the environment not counted, and overflow. The sanitizer
		// runtime needs more stack for itself, and so does an emulator,
		// whose own environment it is on the machine's stack.
		{65536, "180", SANITIZED ? unseen : *EMULATOR ? unseen : runs, 44000},
		{65536, "1300", SANITIZED ? unseen : *EMULATOR ? unseen : refuses, 44000},
		// An argument shares the stack as the environment does.
		{65536, "180", SANITIZED ? unseen : *EMULATOR ? unseen : runs, 0, 0, 44000},
		{65536, "1300", SANITIZED ? unseen : *EMULATOR ? unseen : refuses, 0, 0, 44000},
	};
	for (const auto &row : rows) {
		if (row.expect == unseen)
			continue;
		Scratch s;
		Via via = limit(RLIMIT_STACK, row.limit, row.hard ? row.hard : row.limit);
		if (row.environment)
			via.env = {{"BIG=" + std::string(row.environment, 'x')}};
		if (row.argument) {
			via.env.emplace();
			via.args = {std::string(row.argument, 'x')};
		}
		Result r = run(s, "pellmod", row.n, In::text, Out::capture, 0.3, via);
		bool refused = r.status == 0 && r.out == "\n" && r.err.empty();
		EXPECT_TRUE(row.expect == runs ? r.hung : row.expect == refuses ? refused : r.hung || refused)
		        << "stack " << row.limit << ", n = " << row.n << ", environment " << row.environment
		        << ", argument " << row.argument << ": status " << r.status
		        << ", stderr " << r.err;
	}
}

// The allowance per level holds for the processor built: under each limit,
// a search for the largest n pellmod accepts, in which every n accepted runs
// on (the recursion goes all the way down at once, so an overflow would come
// at once) and every other is refused. Where the stack begins moves from run
// to run, and with it the largest n by a few.
TEST(SmallStack, PellmodLargestAcceptedFits)
{
	const Via limits[] = {smallest_stack(), limit(RLIMIT_STACK, 131072), limit(RLIMIT_STACK, 262144),
	                      limit(RLIMIT_STACK, 524288)};
	for (const Via &via : limits) {
		rlim_t stack = via.limits[0].second.rlim_cur;
		Scratch s;
		auto refused = [&](int n) {
			Result r = run(s, "pellmod", std::to_string(n), In::text, Out::capture, 0.3, via);
			EXPECT_TRUE(r.hung || (r.status == 0 && r.out == "\n" && r.err.empty()))
			        << "stack " << stack << ", n = " << n << ": status " << r.status << ", stderr " << r.err;
			return !r.hung;
		};
		int lo = 60, hi = 10001; // lo is accepted (and runs for minutes), hi refused
		ASSERT_FALSE(refused(lo)) << "stack " << stack;
		ASSERT_TRUE(refused(hi)) << "stack " << stack;
		while (hi - lo > 1) {
			int mid = (lo + hi) / 2;
			(refused(mid) ? hi : lo) = mid;
		}
	}
}

// Every program built against musl, as released, answers its example under
// an address-space limit of 512 KiB. An emulator needs far more for itself,
// so it runs natively alone.
TEST(SmallAddressSpace, EveryProgramAnswers)
{
	if (!MUSL)
		GTEST_SKIP() << "built against the system's C library, whose programs need more";
	for (const std::string &name : programs()) {
		Answer a = solve(name, example(name), limit(RLIMIT_AS, 524288));
		EXPECT_EQ(a.answer, solve(name, example(name)).answer) << name << " under 512 KiB of address space";
		EXPECT_EQ(a.r.status, 0) << name << " under 512 KiB of address space";
	}
}

// Where the system refuses a call, every program says so in one line with
// status 1: making the relocated data read-only, before it reads or writes
// anything; closing its output, after its answer, since some file systems
// report a failed write only there. Rows that cannot apply are left out:
// without RELRO applied at the start, nothing is made read-only, and a
// dynamic loader (the sanitizers') fails at its first close.
TEST(Refused, EveryProgramReports)
{
	const struct {
		long call;
		int error;
		const char *reason;  // the error's name
		const char *report;
		bool answered;       // the answer was written before the call
		bool applies;
	} rows[] = {
		{SYS_mprotect, ENOMEM, "ENOMEM", "cannot make the relocated data read-only", false, SEALED},
		{SYS_close, EIO, "EIO", "write error", true, !SANITIZED},
	};
	for (const auto &row : rows) {
		if (!row.applies)
			continue;
		for (const std::string &name : programs()) {
			Answer a = solve(name, example(name), Via{.refuse = {{row.call, row.error}}});
			std::string what = name + " refused " + row.reason + " by " + std::to_string(row.call);
			EXPECT_EQ(a.r.status, 1) << what;
			EXPECT_EQ(a.r.err, name + ": " + row.report + ": " + reason(row.reason) + "\n") << what;
			std::string answer = row.answered ? solve(name, example(name)).answer : "";
			EXPECT_EQ(a.r.out, named(name) ? "" : answer) << what;
			if (named(name)) {
				EXPECT_EQ(a.answer, row.answered ? answer : std::string(100, 'x') + "\n") << what;
			}
		}
	}
}

// What a run killed before its destructors left behind (a test ended by its
// time-out) goes at the next start of a scratch folder (another test's, run
// beside this one, may be first).
TEST(Scratch, WhatAKilledRunLeftIsRemoved)
{
	Scratch s;
	s.bin = "/bin";
	s.emulator.clear();
	Result r = run(s, "sh", "", In::text, Out::capture, 10,
	               Via{.args = {"-c", "mkdir \"$1/solvers-$$-left\" && echo $$", "sh", fs::temp_directory_path().string()}});
	ASSERT_EQ(r.status, 0) << r.err;
	fs::path left = fs::temp_directory_path() / ("solvers-" + r.out.substr(0, r.out.size() - 1) + "-left");
	Scratch next;
	EXPECT_FALSE(fs::exists(left)) << left << " was left behind";
}

// An emulator starts no thread under this limit, so it runs natively alone.
TEST(HugeStack, PellmodAllowsTheWholeBound)
{
	Scratch s;
	Result r = run(s, "pellmod", "10000", In::text, Out::capture, 0.3, limit(RLIMIT_STACK, 13835058055282163712ULL, RLIM_INFINITY));
	EXPECT_TRUE(r.hung) << "a limit beyond long long's range: status " << r.status << ", stderr " << r.err;
}

} // namespace
