#include "support/HostRunner.h"

#include "support/WindowsTwin.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef K7R_HOST_PATH
#error "K7R_HOST_PATH must name the k7rhost of this build"
#endif

namespace k7r_test {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        read = fds[0];
        write = fds[1];
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0)
            close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            close(write);
        write = -1;
    }
};

// A limit of the child (setrlimit is async-signal-safe); one that cannot be
// set ends the child before it runs the program.
void setLimit(int resource, long long bytes)
{
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (setrlimit(resource, &limit) != 0)
        _exit(125);
}

// In the child, after fork: only async-signal-safe calls, then exec.
[[noreturn]] void execChild(const HostRun& run, const std::string& program,
                            std::vector<char*>& argv, Pipe& out, Pipe& err)
{
    dup2(out.write, STDOUT_FILENO);
    dup2(err.write, STDERR_FILENO);
    close(out.read);
    close(err.read);
    close(out.write);
    close(err.write);
    if (!run.workingDirectory.empty() && chdir(run.workingDirectory.c_str()) != 0)
        _exit(126);
    if (run.fileSizeLimit >= 0) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, nullptr);
        setLimit(RLIMIT_FSIZE, run.fileSizeLimit);
    }
    if (run.stackLimit >= 0)
        setLimit(RLIMIT_STACK, run.stackLimit);
    if (run.memoryLimit >= 0)
        setLimit(RLIMIT_AS, run.memoryLimit);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Reads both pipes until the child closes them; reading both at once keeps
// a child that fills one pipe from blocking.
void collectOutput(Pipe& out, Pipe& err, HostResult& result)
{
    pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    std::string* targets[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                targets[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Runs the program of `run` (k7rhost by default) as a child process.
HostResult runProgram(const HostRun& run)
{
    const std::string program = run.program.empty() ? std::string(K7R_HOST_PATH) : run.program;
    std::vector<std::string> words;
    words.push_back(program);
    if (run.program.empty() && run.checkFaults)
        words.push_back("--check-faults");
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    Pipe out;
    Pipe err;
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0)
        execChild(run, program, argv, out, err);

    out.closeWrite();
    err.closeWrite();
    HostResult result;
    collectOutput(out, err, result);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

} // namespace

HostResult runHost(const HostRun& run)
{
    const WindowsTwin twin(run);
    const HostResult result = runProgram(run);
    twin.compare(result, runProgram);
    return result;
}

HostResult runHost(const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    HostRun run;
    run.arguments = arguments;
    run.workingDirectory = workingDirectory;
    return runHost(run);
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace k7r_test
