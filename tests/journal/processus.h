// Child processes for the journal's tests: a child that runs a function and reports through a
// pipe, and the reading of its reports.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// A change the child reports done once its transaction is committed.
struct TAccuse {
    std::int64_t id = 0;
    std::int32_t sorte = 0; // 0: entry added (grams in `grammes`), 1: its grams set
    float grammes = 0;
};

struct TEnfant {
    pid_t pid = -1;
    int lecture = -1; // the child's reports
    // Runs `corps(ecriture)` in a child, which then ends (_exit, never back into the test).
    explicit TEnfant(const std::function<int(int ecriture)> &corps) {
        int tube[2];
        if (::pipe(tube) != 0)
            std::abort();
        pid = ::fork();
        if (pid == 0) {
            ::close(tube[0]);
            const int code = corps(tube[1]);
            ::_exit(code);
        }
        ::close(tube[1]);
        lecture = tube[0];
    }
    ~TEnfant() {
        if (lecture >= 0)
            ::close(lecture);
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // The next report; false at the end of the pipe (the child is gone).
    bool Lit(TAccuse &accuse) {
        auto *o = reinterpret_cast<char *>(&accuse);
        std::size_t lus = 0;
        while (lus < sizeof accuse) {
            const ssize_t n = ::read(lecture, o + lus, sizeof accuse - lus);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            lus += static_cast<std::size_t>(n);
        }
        return true;
    }
    // Waits for the child's end: its exit status, or 128 + the signal that ended it.
    int Attend() {
        int etat = 0;
        ::waitpid(pid, &etat, 0);
        pid = -1;
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    }
};

inline bool Accuse(int ecriture, const TAccuse &accuse) {
    return ::write(ecriture, &accuse, sizeof accuse) == static_cast<ssize_t>(sizeof accuse);
}
