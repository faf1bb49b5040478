/*
 * Runs a program as a child process and hands back its exit status with everything it printed.
 * Spawn starts the child with its output going to two files in the work directory, WaitFor reaps
 * it, and Collected reads the files once the child is gone. Both public functions go through these
 * steps; the signalling one adds a polling loop between start and wait. A failed start travels in
 * Started's problem text rather than as an exception, so it has to be checked before the pid is
 * used.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <sstream>

extern char** environ;

namespace e2e {
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

struct Started {
    pid_t pid = 0;
    std::filesystem::path outFile;
    std::filesystem::path errFile;
    std::string problem;
};

Started Spawn(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& workDir,
              const std::filesystem::path& input, const std::vector<std::string>& env) {
    std::filesystem::create_directories(workDir);
    Started started{0, workDir / "stdout.txt", workDir / "stderr.txt", ""};
    // /dev/null gives a child that reads its standard input an immediate end of file, so it cannot
    // block on the terminal of the test run.
    const std::filesystem::path inFile = input.empty() ? std::filesystem::path("/dev/null") : input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    // O_TRUNC drops what an earlier run in the same directory left, so the text read back belongs
    // to this run alone.
    posix_spawn_file_actions_addopen(&actions, 1, started.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, started.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<char*> argv;
    // The argv and envp entries borrow the strings' own buffers, so `program`, `args` and `env`
    // must stay unchanged until posix_spawn has returned.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A variable given in `env` replaces this process's own of that name.
    auto overridden = [&](const std::string_view entry) {
        for (const std::string& e : env) {
            // Names are compared up to the first '=': "HOME=/a" and "HOME=/b" match, while
            // "HOME=/a" and "HOMEDIR=/a" do not.
            if (entry.substr(0, entry.find('=')) == std::string_view(e).substr(0, e.find('='))) return true;
        }
        return false;
    };
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        if (!overridden(*e)) envp.push_back(*e);
    }
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const int spawned = posix_spawn(&started.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) started.problem = "cannot start " + program;
    return started;
}

ProgramResult Collected(const Started& started, int wstatus) {
    ProgramResult result;
    // WEXITSTATUS has a meaning only after a normal exit; a child killed by a signal keeps the
    // default -1.
    if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    result.out = ReadFile(started.outFile);
    result.err = ReadFile(started.errFile);
    return result;
}

ProgramResult WaitFor(const Started& started) {
    // A start that failed has no child to wait for; its reason goes into `err`, where a test's
    // failure message shows it.
    if (!started.problem.empty()) return {-1, "", started.problem};
    int wstatus = 0;
    waitpid(started.pid, &wstatus, 0);
    return Collected(started, wstatus);
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::filesystem::path& input,
                         const std::vector<std::string>& env) {
    return WaitFor(Spawn(program, args, workDir, input, env));
}

ProgramResult RunProgramAndSignal(const std::string& program, const std::vector<std::string>& args,
                                  const std::filesystem::path& workDir, int signal,
                                  const std::vector<std::string>& env) {
    const Started started = Spawn(program, args, workDir, {}, env);
    if (!started.problem.empty()) return WaitFor(started);
    // A program that writes no line within a minute is signalled all the same.
    for (int tries = 0; tries < 6000 && ReadFile(started.outFile).find('\n') == std::string::npos; ++tries) {
        int wstatus = 0;
        // WNOHANG returns at once while the child runs. When it does return the pid, the child has
        // been reaped and must not be waited for or signalled again.
        if (waitpid(started.pid, &wstatus, WNOHANG) == started.pid) return Collected(started, wstatus);
        usleep(10000);
    }
    // The child has not been reaped here, so its pid cannot have passed to another process, even
    // if it ended since the last poll.
    kill(started.pid, signal);
    return WaitFor(started);
}

}  // namespace e2e
