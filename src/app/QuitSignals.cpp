#include "app/QuitSignals.h"

#include <signal.h>

namespace korvex {
namespace {

volatile sig_atomic_t received = 0;

void Remember(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &Remember;
    sigemptyset(&action.sa_mask);
    // The handler goes after the first signal: a game that does not end lets the next one through.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Requested() { return received != 0; }

int QuitSignals::Received() { return received; }

void QuitSignals::Clear() { received = 0; }

}  // namespace korvex
