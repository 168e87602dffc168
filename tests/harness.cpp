#include "harness.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <cstddef>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Removes `folder` and all in it, giving back first the permissions that
// tests may have taken away.
static void clear(const fs::path &folder)
{
	std::error_code ec;
	for (auto &e : fs::recursive_directory_iterator(folder, ec))
		if (!e.is_symlink(ec))
			fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
	fs::remove_all(folder, ec);
}

// A scratch folder is named after the process it is for, solvers-PID-XXXXXX,
// so that what a run killed before its destructors (by a test's time-out)
// left behind is removed by the next.
static void clear_left_behind(const fs::path &tmp)
{
	std::error_code ec;
	for (auto &e : fs::directory_iterator(tmp, ec)) {
		std::string name = e.path().filename().string();
		std::size_t dash = name.find('-', 8);
		if (!name.starts_with("solvers-") || dash == std::string::npos || dash == 8 ||
		    name.find_first_not_of("0123456789", 8) != dash)
			continue;
		long pid = std::stol(name.substr(8, dash - 8));
		if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
			clear(e.path());
	}
}

Scratch::Scratch()
{
	fs::path tmp = fs::temp_directory_path();
	clear_left_behind(tmp);
	std::string t = (tmp / ("solvers-" + std::to_string(getpid()) + "-XXXXXX")).string();
	if (!mkdtemp(t.data()))
		throw std::runtime_error("mkdtemp failed");
	root = t;
	fs::create_directory(work());
}

Scratch::~Scratch() { clear(root); }

std::vector<std::string> programs(const std::string &kind)
{
	std::vector<std::string> names;
	std::istringstream list(kind == "named" ? NAMED : kind == "console" ? CONSOLE : NAMED " " CONSOLE);
	for (std::string name; list >> name;)
		names.push_back(name);
	return names;
}

bool named(const std::string &name)
{
	auto list = programs("named");
	return std::find(list.begin(), list.end(), name) != list.end();
}

std::string example(const std::string &name)
{
	return slurp(fs::path(EXAMPLES_DIR) / (name + ".in"));
}

std::string slurp(const fs::path &file)
{
	std::ifstream f(file, std::ios::binary);
	return {std::istreambuf_iterator<char>(f), {}};
}

void spill(const fs::path &file, const std::string &bytes)
{
	std::ofstream(file, std::ios::binary) << bytes;
}

Via limit(int resource, rlim_t soft, std::optional<rlim_t> hard)
{
	Via via;
	via.limits.push_back({resource, {soft, hard.value_or(soft)}});
	return via;
}

// Where execve finds `command`: as it is when it names a folder, else the
// first executable file of that name in a folder of PATH.
static std::string where(const std::string &command)
{
	if (command.find('/') != std::string::npos)
		return command;
	std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
	for (std::string folder; std::getline(path, folder, ':');)
		if (fs::path file = fs::path(folder.empty() ? "." : folder) / command; access(file.c_str(), X_OK) == 0)
			return file.string();
	throw std::runtime_error("no " + command + " on PATH");
}

// The child's part, between fork and exec: only system calls, each checked.
// What failed is written to `report` as an errno and the step, and the
// child ends with status 127.
[[noreturn]] static void child(int report, const int (&fds)[3], const char *work, const Via &via, const rlimit &fsize,
                               const sock_fprog &refuse, const char *file, char *const argv[], char *const envp[])
{
	auto check = [report](bool ok, int step) {
		if (ok)
			return;
		int what[2] = {errno, step};
		(void)!write(report, what, sizeof what);
		_exit(127);
	};
	// A group of its own, so that a hung run is killed whole, pipeline and all.
	check(setpgid(0, 0) == 0, 0);
	for (int fd = 0; fd < 3; fd++) {
		if (fds[fd] < 0)
			check(close(fd) == 0 || errno == EBADF, 1);
		else if (fds[fd] != fd)
			check(dup2(fds[fd], fd) == fd, 1);
	}
	for (int fd : fds)
		if (fd > 2)
			close(fd);
	check(chdir(work) == 0, 2);
	if (via.unprivileged)
		check(setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0, 3);
	// No program under test writes more than the output size limit: one
	// that runs away is ended by SIGXFSZ instead of filling the disk.
	check(setrlimit(RLIMIT_FSIZE, &fsize) == 0, 4);
	for (const auto &[resource, value] : via.limits)
		check(setrlimit(resource, &value) == 0, 4);
	if (!via.refuse.empty())
		check(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &refuse) == 0, 5);
	execve(file, argv, envp);
	check(false, 6);
	_exit(127);
}

Result run(const Scratch &s, const std::string &name, const std::string &input,
           In in, Out out, double seconds, const Via &via)
{
	if (!via.through.empty() && (!via.limits.empty() || via.env))
		throw std::logic_error("a limit or an environment would hold for the command that starts " + name + " too");
	fs::path stdin_file = s.root / "stdin", stdout_file = s.root / "stdout",
	         stderr_file = s.root / "stderr", program = s.bin / name;
	spill(stdin_file, input);
	fs::path work = s.work();

	// Everything the child needs is made before the fork.
	std::vector<std::string> args = via.through;
	rlim_t stack = 0;
	for (const auto &[resource, value] : via.limits)
		if (resource == RLIMIT_STACK)
			stack = value.rlim_cur;
	if (!s.emulator.empty()) {
		std::istringstream words(s.emulator);
		for (std::string word; words >> word;)
			args.push_back(word);
		// At most 1 GiB, more than any program here can use.
		if (stack)
			args.insert(args.end(), {"-s", std::to_string(std::min<rlim_t>(stack, 1ULL << 30))});
	}
	args.push_back(args.empty() ? name : program.string());
	args.insert(args.end(), via.args.begin(), via.args.end());
	std::string file = via.through.empty() && s.emulator.empty() ? program.string() : where(args[0]);
	std::vector<char *> argv, envp;
	for (std::string &arg : args)
		argv.push_back(arg.data());
	argv.push_back(nullptr);
	std::vector<std::string> env = via.env.value_or(std::vector<std::string>{});
	for (std::string &variable : env)
		envp.push_back(variable.data());
	envp.push_back(nullptr);
	// A filter that fails each refused system call with its error number;
	// the tests that use it run natively, so the numbers are this machine's.
	std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
	for (auto [call, error] : via.refuse) {
		filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
		filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA)));
	}
	filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
	sock_fprog refuse = {static_cast<unsigned short>(filter.size()), filter.data()};
	rlimit fsize;
	getrlimit(RLIMIT_FSIZE, &fsize);
	fsize.rlim_cur = std::min<rlim_t>(fsize.rlim_max, output_limit);

	auto open_file = [](const char *path, int flags) {
		int fd = open(path, flags | O_CLOEXEC, 0644);
		if (fd < 0)
			throw std::runtime_error(std::string("cannot open ") + path + ": " + std::strerror(errno));
		return fd;
	};
	int fds[3] = {
		in == In::closed ? -1 : open_file(in == In::text ? stdin_file.c_str() : work.c_str(), O_RDONLY),
		out == Out::closed ? -1
		: out == Out::full ? open_file("/dev/full", O_WRONLY)
		                   : open_file(stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC),
		open_file(via.full_stderr ? "/dev/full" : stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC),
	};
	int report[2];
	if (pipe2(report, O_CLOEXEC) != 0)
		throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
	pid_t pid = fork();
	if (pid == 0)
		child(report[1], fds, work.c_str(), via, fsize, refuse, file.c_str(), argv.data(), via.env ? envp.data() : environ);
	for (int fd : fds)
		if (fd >= 0)
			close(fd);
	close(report[1]);
	int what[2];
	ssize_t got = pid < 0 ? 0 : read(report[0], what, sizeof what);
	close(report[0]);
	if (pid < 0)
		throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
	if (got == sizeof what) {
		waitpid(pid, nullptr, 0);
		const char *steps[] = {"setpgid", "dup2", "chdir", "setuid", "setrlimit", "seccomp", "execve"};
		throw std::runtime_error("cannot start " + program.string() + ": " + steps[what[1]] + ": " + std::strerror(what[0]));
	}

	Result r;
	auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	auto pause = std::chrono::microseconds(20);
	int status = 0;
	while (waitpid(pid, &status, WNOHANG) == 0) {
		if (std::chrono::steady_clock::now() > deadline) {
			kill(-pid, SIGKILL);
			waitpid(pid, &status, 0);
			r.hung = true;
			break;
		}
		std::this_thread::sleep_for(pause);
		pause = std::min(pause * 2, std::chrono::microseconds(2000));
	}
	if (!r.hung && WIFEXITED(status))
		r.status = WEXITSTATUS(status);
	r.out = slurp(stdout_file);
	r.err = slurp(stderr_file);
	return r;
}

std::string reason(const char *name)
{
	std::string text;
	if (FILE *p = popen((EMULATOR " " REASON " " + std::string(name)).c_str(), "r")) {
		for (int c; (c = std::fgetc(p)) != EOF;)
			text += static_cast<char>(c);
		if (pclose(p) == 0 && text.ends_with('\n'))
			return text.substr(0, text.size() - 1);
	}
	throw std::runtime_error(std::string("reason ") + name + " failed");
}

long pagesize()
{
	static long size = std::stol(reason("PAGESIZE"));
	return size;
}

std::string no_unprivileged_user()
{
	if (geteuid() != 0)
		return "";
	static std::string why = [] {
		Scratch s;
		s.bin = "/bin";
		s.emulator.clear();
		try {
			Result r = run(s, "true", "", In::text, Out::capture, 10, Via{.unprivileged = true});
			return r.status == 0 ? "" : "running as root, and true fails as uid 65534: " + r.err;
		} catch (const std::runtime_error &e) {
			return "running as root, and uid 65534 cannot be taken: " + std::string(e.what());
		}
	}();
	return why;
}

Via unprivileged(Scratch &s, const std::string &name)
{
	if (geteuid() != 0)
		return {};
	// A copy, since the build folder may be closed to other users.
	fs::copy_file(s.bin / name, s.root / name);
	s.bin = s.root;
	std::error_code ec;
	for (auto &e : fs::recursive_directory_iterator(s.root, ec))
		if (lchown(e.path().c_str(), 65534, 65534) != 0)
			throw std::runtime_error("cannot give " + e.path().string() + " away: " + std::strerror(errno));
	if (chown(s.root.c_str(), 65534, 65534) != 0)
		throw std::runtime_error("cannot give " + s.root.string() + " away: " + std::strerror(errno));
	return Via{.unprivileged = true};
}

Answer solve(const std::string &name, const std::optional<std::string> &input, const Via &via)
{
	Scratch s;
	Answer a;
	if (named(name)) {
		if (input)
			spill(s.work() / (name + ".in"), *input);
		spill(s.work() / (name + ".out"), std::string(100, 'x') + "\n");
		// A program that wrongly read its standard input would see these.
		a.r = run(s, name, "7 7 7\n", In::text, Out::capture, 10, via);
		a.answer = slurp(s.work() / (name + ".out"));
	} else {
		a.r = run(s, name, input.value_or(""), input ? In::text : In::closed, Out::capture, 10, via);
		a.answer = a.r.out;
	}
	std::set<std::string> files;
	for (auto &e : fs::directory_iterator(s.work()))
		files.insert(e.path().filename().string());
	for (auto &f : files)
		a.files += f + " ";
	return a;
}

Answer solve(const std::string &name, const char *input, const Via &via)
{
	return solve(name, input ? std::optional<std::string>(input) : std::nullopt, via);
}
