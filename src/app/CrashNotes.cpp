/*
 * Leaves a note when the process dies from a fatal signal, a failed assertion or an uncaught
 * exception, and tells the user about it at a later start. Install fills one shared Session with
 * ready-made paths and hooks the three kinds of crash; the handlers then meet in WriteNote, which
 * writes at most one note per process. A marker file carries the paths over to ReportEarlierCrash
 * in a later session, which prints and deletes it. The recorder is borrowed, so it has to stay
 * alive until Uninstall.
 */
#include "app/CrashNotes.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/InputRecorder.h"
#include "app/Version.h"
#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StackTrace.h"
#include "platform/Time.h"

namespace korvex {
namespace {

// Install and Uninstall both walk this list, so a signal added here is hooked and released
// together.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// Set at Install, only read by the handlers: nothing is allocated once a crash is under way.
struct Session {
    // Gates WriteNote; set last in Install and cleared first in Uninstall, so a half-filled
    // Session is not used for a note.
    bool installed = false;
    // False when Install got an empty folder; the note then goes to standard error and no file is
    // made.
    bool toFolder = false;
    uint64_t seed = 0;
    InputRecorder* recorder = nullptr;
    // True moves the recording beside the note after a crash; false leaves it where it was being
    // written.
    bool tapeIsTheSessions = false;
    std::string notePath;     // where the note goes
    std::string tapePath;     // where the recording is after a crash
    std::string sessionTape;  // where the recording is while the session runs
    std::string unreported;   // the marker naming both
    std::terminate_handler previousTerminate = nullptr;
    AssertHandler previousAssert = nullptr;
};
Session session;
// Atomic because two threads can crash at the same time.
std::atomic<bool> noteWritten{false};

// write may take only part of the text, so the loop goes on from where it stopped. An error ends
// it quietly, as a crash handler has nobody to report to.
void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t wrote = ::write(fd, text, left);
        if (wrote <= 0) return;
        text += wrote;
        left -= static_cast<size_t>(wrote);
    }
}

void PutNumber(int fd, uint64_t value) {
    // The largest 64-bit value has 20 digits, so 24 leaves room for the closing zero.
    char digits[24];
    int at = sizeof digits - 1;
    digits[at] = '\0';
    // Fills from the end backwards: 305 places '5', '0', '3'. Testing after the first pass lets 0
    // print as "0".
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && at > 0);
    Put(fd, digits + at);
}

void PutNote(int fd, const char* reason) {
    Put(fd, "korvex crash note\nversion: ");
    Put(fd, kVersion.data());  // from a literal: ends in a zero
    Put(fd, "\nseed: ");
    PutNumber(fd, session.seed);
    Put(fd, "\nframe: ");
    PutNumber(fd, Engine::Get().GetClock().frameCount);
    Put(fd, "\nreason: ");
    Put(fd, reason);
    if (session.recorder) {
        Put(fd, "\ninput replay: ");
        Put(fd, session.tapePath.c_str());
        Put(fd, "\nreplay it with: korvex --replay ");
        Put(fd, session.tapePath.c_str());
    }
    Put(fd, "\nlast log lines:\n");
    const std::vector<std::string>& lines = Log::Lines();
    // The sizes are unsigned, so subtracting without the comparison would wrap round when the log
    // is still short.
    const size_t first = lines.size() > CrashNotes::kLogLines ? lines.size() - CrashNotes::kLogLines : 0;
    for (size_t i = first; i < lines.size(); ++i) {
        Put(fd, "  ");
        Put(fd, lines[i].c_str());
        Put(fd, "\n");
    }
    Put(fd, "stack:\n");
    StackTrace::WriteTo(fd);
}

// Writes the note once, whatever called first (an assertion's abort also raises SIGABRT).
void WriteNote(const char* reason) {
    // `installed` is tested first, so a call outside the installed period does not use up the
    // single note. exchange sets the flag and returns its old value in one step, which lets
    // exactly one caller through.
    if (!session.installed || noteWritten.exchange(true)) return;
    if (session.recorder) session.recorder->FlushFromCrash();
    if (!session.toFolder) {
        Put(STDERR_FILENO, "korvex: crashed; the crash note follows\n");
        PutNote(STDERR_FILENO, reason);
        return;
    }
    // O_NOFOLLOW makes the open fail if the name is a symbolic link, so the note is not written
    // through it.
    const int fd = ::open(session.notePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        PutNote(fd, reason);
        ::close(fd);
    }
    // The note already names tapePath, and this makes that name true. rename works only within one
    // file system, so the recording has to be on the same one as the crash folder.
    if (session.recorder && session.tapeIsTheSessions) ::rename(session.sessionTape.c_str(), session.tapePath.c_str());
    // Two lines, in the order ReportEarlierCrash reads them: the note's path, then the recording's
    // path or an empty line.
    const int marker = ::open(session.unreported.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (marker >= 0) {
        Put(marker, session.notePath.c_str());
        Put(marker, "\n");
        if (session.recorder) Put(marker, session.tapePath.c_str());
        Put(marker, "\n");
        ::close(marker);
    }
    Put(STDERR_FILENO, "korvex: crashed (");
    Put(STDERR_FILENO, reason);
    Put(STDERR_FILENO, "); crash note in ");
    Put(STDERR_FILENO, session.notePath.c_str());
    Put(STDERR_FILENO, "\n");
}

// Returns literals, so the signal handler needs no memory for its reason.
const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "signal SIGSEGV (invalid memory access)";
        case SIGABRT: return "signal SIGABRT (abort)";
        case SIGFPE: return "signal SIGFPE (arithmetic error)";
        case SIGILL: return "signal SIGILL (illegal instruction)";
        case SIGBUS: return "signal SIGBUS (bus error)";
        default: return "a fatal signal";
    }
}

void OnFatalSignal(int signal) {
    WriteNote(SignalName(signal));
    // The default action ends the process as the signal would have, core and exit status alike.
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one stays pending and takes
    // effect, with the default action, once the handler returns.
    std::raise(signal);
}

void OnAssert(const char* file, int line, const std::string& message) {
    const std::string reason = std::string("assertion failed at ") + file + ":" + std::to_string(line) + ": " + message;
    WriteNote(reason.c_str());
    // The abort that follows arrives in OnFatalSignal as SIGABRT, where WriteNote returns at once
    // and the reason above stays in the note.
    AbortOnAssert(file, line, message);
}

void OnTerminate() {
    std::string reason = "an uncaught exception";
    // Null when terminate was called without an exception in flight, for example by destroying a
    // joinable thread; the general reason then stands.
    if (std::exception_ptr thrown = std::current_exception()) {
        try {
            // Throwing it again is the way to reach its type and text; anything not derived from
            // std::exception keeps the general reason.
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            reason = std::string("an uncaught exception: ") + error.what();
        } catch (...) {
        }
    }
    WriteNote(reason.c_str());
    std::abort();
}

// "crash-YYYYMMDD-HHMMSS", from the system's local time at the start.
std::string NoteStem() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A result such as "crash-20270105-235900" takes 21 characters and the closing zero.
    char text[32];
    std::strftime(text, sizeof text, "crash-%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// Everything the handlers need is worked out before they are hooked, so they find finished paths.
void CrashNotes::Install(const std::filesystem::path& folder, uint64_t seed, InputRecorder* recorder,
                         bool tapeIsTheSessions) {
    session.toFolder = !folder.empty();
    session.seed = seed;
    session.recorder = recorder;
    session.tapeIsTheSessions = tapeIsTheSessions;
    const std::string stem = NoteStem();
    session.notePath = (folder / (stem + ".txt")).string();
    session.sessionTape = recorder ? recorder->File().string() : std::string();
    session.tapePath = tapeIsTheSessions ? (folder / (stem + ".inputs")).string() : session.sessionTape;
    session.unreported = (folder / kUnreportedName).string();
    StackTrace::Prepare();
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    // Runs the handler on the alternate signal stack where one is set up, which a stack overflow
    // needs because the normal stack is used up.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
    // The earlier terminate and assert handlers are kept so that Uninstall can put them back.
    session.previousTerminate = std::set_terminate(&OnTerminate);
    session.previousAssert = GetAssertHandler();
    SetAssertHandler(&OnAssert);
    session.installed = true;
}

void CrashNotes::Uninstall() {
    // Makes a second call, or one without Install, harmless to the handlers then in place.
    if (!session.installed) return;
    session.installed = false;
    for (int signal : kFatalSignals) std::signal(signal, SIG_DFL);
    std::set_terminate(session.previousTerminate);
    SetAssertHandler(session.previousAssert);
    session.recorder = nullptr;
}

// Does nothing if there is no marker, the normal case after a session that ended well.
void CrashNotes::ReportEarlierCrash(const std::filesystem::path& folder) {
    const std::filesystem::path marker = folder / kUnreportedName;
    std::ifstream in(marker);
    if (!in) return;
    std::string note, tape;
    std::getline(in, note);
    std::getline(in, tape);
    in.close();
    std::error_code ignored;
    // Removed before printing, so a crash is announced once; a failure to delete is ignored and
    // does not stop the start.
    std::filesystem::remove(marker, ignored);
    if (tape.empty())
        std::fprintf(stderr, "korvex: the last session crashed; its crash note is %s\n", note.c_str());
    else
        std::fprintf(stderr,
                     "korvex: the last session crashed; its crash note is %s and its input replay %s (attach both "
                     "to a bug report)\n",
                     note.c_str(), tape.c_str());
}

// Expects the KIND:FRAME form checked by ParseTestCrash; std::stoull throws if no number follows
// the colon.
void CrashNotes::ArmTestCrash(const std::string& kindAndFrame) {
    const size_t colon = kindAndFrame.find(':');
    const std::string kind = kindAndFrame.substr(0, colon);
    const uint64_t frame = std::stoull(kindAndFrame.substr(colon + 1));
    // The kind and frame are captured by value because the hook runs long after this call has
    // returned.
    Engine::Get().AddHook(FramePhase::PreUpdate, [kind, frame] {
        // Matches one exact frame, so "signal:300" does nothing in a run that ends sooner.
        if (Time::FrameCount() != frame) return;
        Log::Write("Test crash: " + kind + " at frame " + std::to_string(frame));
        // The three kinds lead to OnAssert, OnFatalSignal and, if nothing catches the exception on
        // its way out, OnTerminate.
        if (kind == "assert") KORVEX_ASSERT(false, "a crash asked for by --test-crash");
        if (kind == "signal") std::raise(SIGSEGV);
        if (kind == "exception") throw std::runtime_error("a crash asked for by --test-crash");
    });
}

}  // namespace korvex
