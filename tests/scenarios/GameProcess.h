#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace korvex {

/// The game run as its own process on the data folder `dataFolder`, with `arguments` as a shell
/// would split them; stdout and stderr come back together.
struct GameProcess {
    int status = -1;  // exit status; -1 when a signal ended it
    int signal = 0;   // the signal that ended it, else 0
    std::string output;

    static GameProcess Run(const std::filesystem::path& dataFolder, const std::string& arguments) {
        // exec: the shell is replaced, so a signal that ends the game is seen here as such.
        const std::string command = "KORVEX_LOG_QUIET=1 KORVEX_DATA_DIR='" + dataFolder.string() + "' exec '" +
                                    KORVEX_EXECUTABLE "' " + arguments + " 2>&1";
        GameProcess run;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
            const int status = pclose(pipe);
            if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
        }
        return run;
    }
    /// The last line starting "summary ", or empty.
    std::string Summary() const {
        const size_t at = output.rfind("summary ");
        if (at == std::string::npos) return {};
        return output.substr(at, output.find('\n', at) - at);
    }
};

}  // namespace korvex
