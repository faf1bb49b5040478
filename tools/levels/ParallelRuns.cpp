/*
 * Spreads jobs over forked processes and collects their records through pipes. A worker writes one
 * text line per job to its own pipe; the parent polls the pipes, joins the bytes into lines and
 * stores each record under its job index. The parent reads until the pipes are closed and only
 * then waits for the processes, since a worker blocked on a full pipe would never exit.
 */
#include "tools/levels/ParallelRuns.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

namespace levels {
namespace {

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // a line read in part
};

// "job won clears addBlockPresses moves gameTime level", or "job -" for a run that gave nothing.
std::string Encode(std::size_t job, const std::optional<bot::LevelRecord>& record) {
    if (!record) return std::to_string(job) + " -\n";
    char line[160];
    // Seventeen significant digits bring a double back unchanged, so the game time survives the
    // trip through text.
    std::snprintf(line, sizeof(line), "%zu %d %d %d %d %.17g %d\n", job, record->won ? 1 : 0, record->clears,
                  record->addBlockPresses, record->moves, record->gameTime, record->level);
    return line;
}

// Takes one line without its newline. For "3 -" the job reads but the dash is no number, so result
// 3 stays empty and onDone is still told. A line without a valid job index is dropped.
void Decode(const std::string& line, std::vector<std::optional<bot::LevelRecord>>& results,
            const std::function<void(std::size_t)>& onDone) {
    std::istringstream in(line);
    std::size_t job = 0;
    if (!(in >> job) || job >= results.size()) return;
    bot::LevelRecord record;
    int won = 0;
    if (in >> won >> record.clears >> record.addBlockPresses >> record.moves >> record.gameTime >>
        record.level) {
        record.won = won != 0;
        results[job] = record;
    }
    onDone(job);
}

// A write may take only part of the text, so the loop goes on from where it stopped. It gives up
// when nothing is written or the write fails.
void WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void RunWorker(int index, int workers, int fd, const std::vector<RunJob>& jobs,
                            const std::function<std::optional<bot::LevelRecord>(const RunJob&, int)>& play) {
    // Worker 1 of 4 plays jobs 1, 5, 9 and so on. Each result is sent as soon as its game ends, so
    // those already sent survive if the worker dies later.
    for (std::size_t job = static_cast<std::size_t>(index); job < jobs.size();
         job += static_cast<std::size_t>(workers))
        WriteAll(fd, Encode(job, play(jobs[job], index)));
    close(fd);
    // _exit does not flush the stdio buffers, so output of the games would be lost without this.
    std::fflush(nullptr);
    // No destructors of the parent's statics in a copy of it.
    _exit(0);
}

}  // namespace

int AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

std::vector<std::optional<bot::LevelRecord>> PlayInParallel(
    const std::vector<RunJob>& jobs, int workers,
    const std::function<std::optional<bot::LevelRecord>(const RunJob&, int worker)>& play,
    const std::function<void(std::size_t job)>& onDone) {
    std::vector<std::optional<bot::LevelRecord>> results(jobs.size());
    // Never more workers than jobs: 10 asked for 3 jobs gives 3. Without jobs one worker still
    // starts and ends at once.
    workers = std::max(1, std::min<int>(workers, static_cast<int>(jobs.size())));
    std::vector<Worker> running;
    std::fflush(nullptr);  // nothing buffered is written twice
    for (int i = 0; i < workers; ++i) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The fork copied the parent's read ends of the earlier workers' pipes, which this
            // worker has no use for.
            for (const Worker& other : running) close(other.fd);
            RunWorker(i, workers, fds[1], jobs, play);
        }
        // The parent has to drop its write end before the next fork. While a copy is open in the
        // parent or a later worker, the pipe gives no end of file and the loop below would not
        // finish.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        running.push_back({pid, fds[0], {}});
    }
    // Entry i belongs to running[i], so entries are switched off but not removed.
    std::vector<pollfd> polls;
    for (const Worker& worker : running) polls.push_back({worker.fd, POLLIN, 0});
    std::size_t open = running.size();
    while (open > 0) {
        if (poll(polls.data(), polls.size(), -1) < 0) break;
        for (std::size_t i = 0; i < polls.size(); ++i) {
            // Any event leads to a read, a hang-up included, because that read returns 0 and
            // closes the entry. poll skips negative descriptors.
            if (polls[i].fd < 0 || polls[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(polls[i].fd, buffer, sizeof(buffer));
            if (n <= 0) {
                close(polls[i].fd);
                polls[i].fd = -1;
                --open;
                continue;
            }
            std::string& pending = running[i].pending;
            pending.append(buffer, static_cast<std::size_t>(n));
            // One read can end inside a line or hold several. "3 -\n4 1" decodes job 3 and keeps
            // "4 1" until the next read brings the rest.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                Decode(pending.substr(0, end), results, onDone);
        }
    }
    for (const Worker& worker : running) waitpid(worker.pid, nullptr, 0);
    return results;
}

}  // namespace levels
