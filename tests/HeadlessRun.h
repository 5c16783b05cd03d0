// Runs the deepfield executable headless in a data folder and reads its state dump back.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace df::test {

// A folder of its own for each run or kept game of this test process.
inline std::filesystem::path FreshRunFolder() {
    static int runs = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("deepfield-run-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    std::filesystem::create_directories(dir);
    return dir;
}

struct HeadlessRun {
    int exitCode = -1;
    std::string log;      // what the run printed
    nlohmann::json dump;  // discarded when the dump cannot be read

    // arguments: the run's own, e.g. "--scene waves --seconds 120 --seed 11"; script: lines of an input script;
    // dataDir: a data folder kept after the run, for a next start to find (else a fresh one, removed);
    // environment, e.g. "LANG=zh_TW.UTF-8", is set for the run only; mode may name a screenshot run
    // instead ("--screenshot FILE"), which plays the same and draws its last frames.
    static HeadlessRun Of(const std::string& arguments, const std::string& script = "",
                          const std::filesystem::path& dataDir = {}, const std::string& environment = "",
                          const std::string& mode = "--headless") {
        namespace fs = std::filesystem;
        const fs::path dir = FreshRunFolder();
        const fs::path data = dataDir.empty() ? dir / "data" : dataDir;
        std::string command = (environment.empty() ? "" : "env " + environment + " ") + std::string(DEEPFIELD_EXE) +
                              " " + mode + " " + arguments + " --data-dir " + data.string() + " --dump-state " +
                              (dir / "dump.json").string();
        if (!script.empty()) {
            std::ofstream(dir / "script.txt") << script;
            command += " --script " + (dir / "script.txt").string();
        }
        command += " >" + (dir / "out.txt").string() + " 2>&1";
        HeadlessRun run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream output(dir / "out.txt");
        run.log.assign(std::istreambuf_iterator<char>(output), {});
        std::ifstream in(dir / "dump.json");
        run.dump = nlohmann::json::parse(in, nullptr, false);
        fs::remove_all(dir);
        return run;
    }
};

}  // namespace df::test
