// ChildProcess runs a helper program in a directory of the test's choosing,
// with its standard output on a pipe that the test reads line by line and its
// standard input on a socket that the test may write lines to. Every
// wait has a deadline, and a child still running when the object goes is
// killed and reaped, so no test leaves a process behind.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::string& directory) {
        std::vector<std::string> words{program};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        int ends[2];
        int inputEnds[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        // A socket pair, so that writing to a child that has gone fails
        // instead of raising SIGPIPE.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputEnds) != 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe between fork and exec.
            if (::chdir(directory.c_str()) != 0 || ::dup2(ends[1], STDOUT_FILENO) < 0 ||
                ::dup2(inputEnds[0], STDIN_FILENO) < 0) {
                ::_exit(127);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        ::close(inputEnds[0]);
        m_output = ends[0];
        m_input = inputEnds[1];
        if (m_pid < 0) {
            ::close(m_output);
            ::close(m_input);
            m_output = -1;
            m_input = -1;
        }
    }

    ~ChildProcess() {
        if (m_pid > 0 && !m_status) {
            Kill();
            Wait(std::chrono::seconds(10));
        }
        if (m_output >= 0) {
            ::close(m_output);
        }
        if (m_input >= 0) {
            ::close(m_input);
        }
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }

    // Writes line and a newline to the child's standard input; true when all
    // of it went. A child that has gone makes the write fail, never a signal.
    bool WriteLine(const std::string& line) const {
        const std::string bytes = line + "\n";
        return m_input >= 0 && ::send(m_input, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                   static_cast<ssize_t>(bytes.size());
    }

    // Reads until one more whole line has come, the output ends or timeout
    // passes; true when a line came.
    bool ReadLine(std::chrono::milliseconds timeout) {
        const std::size_t before = m_lines.size();
        Read(Clock::now() + timeout, [&] { return m_lines.size() > before; });
        return m_lines.size() > before;
    }

    // Reads until the output ends (the child and all it started are gone) or
    // timeout passes; true when it ended.
    bool ReadToEnd(std::chrono::milliseconds timeout) {
        Read(Clock::now() + timeout, [] { return false; });
        return m_ended;
    }

    // The whole lines read so far, without their newlines.
    const std::vector<std::string>& Lines() const { return m_lines; }

    void Kill() const {
        if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGKILL);
        }
    }

    // Reaps the child: its wait status, or nothing while it still runs at
    // the deadline.
    std::optional<int> Wait(std::chrono::milliseconds timeout) {
        const Clock::time_point deadline = Clock::now() + timeout;
        while (m_pid > 0 && !m_status) {
            int status = 0;
            const pid_t reaped = ::waitpid(m_pid, &status, WNOHANG);
            if (reaped == m_pid) {
                m_status = status;
            } else if (reaped < 0 || Clock::now() >= deadline) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return m_status;
    }

private:
    template <class Done> void Read(Clock::time_point deadline, Done done) {
        while (m_output >= 0 && !m_ended && !done()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return;
            }
            pollfd watch{m_output, POLLIN, 0};
            if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char chunk[4096];
            const ssize_t got = ::read(m_output, chunk, sizeof chunk);
            if (got <= 0) {
                m_ended = got == 0 || errno != EINTR;
                continue;
            }
            for (ssize_t i = 0; i < got; ++i) {
                if (chunk[i] == '\n') {
                    m_lines.push_back(std::exchange(m_partial, {}));
                } else {
                    m_partial += chunk[i];
                }
            }
        }
    }

    pid_t m_pid = -1;
    int m_output = -1;
    int m_input = -1;
    bool m_ended = false;
    std::string m_partial;
    std::vector<std::string> m_lines;
    std::optional<int> m_status;
};

} // namespace testsupport
