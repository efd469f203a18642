// Runs the sandbox payment server until it is told to stop. See README.md.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "sandbox_server/server.h"

namespace {

constexpr const char* kUsage =
    "Usage: sandbox_server [--config FILE] [--end-with-parent]\n"
    "  --config FILE       take the port and the keys from the game's settings file; without it, make up\n"
    "                      new ones and write those settings to standard output\n"
    "  --end-with-parent   stop when the process that started this one ends\n";

struct Options {
    std::string configFile;
    bool endsWithParent = false;
};

// Gives nothing for an unknown argument or for a --config with no file after it; a repeated
// --config keeps the last file.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--end-with-parent") {
            options.endsWithParent = true;
        } else if (arguments[i] == "--config" && i + 1 < arguments.size()) {
            options.configFile = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

sandbox::Server ServerFor(const std::string& configFile) {
    if (configFile.empty()) return sandbox::Server();

    // The parser's own message could quote a key.
    const nlohmann::json settings = nlohmann::json::parse(std::ifstream(configFile), nullptr, false);
    // A missing file, broken JSON and absent settings all end here, because a failed parse yields
    // a value that contains nothing.
    if (!settings.contains("payment")) throw std::runtime_error("cannot read payment settings from " + configFile);
    const auto text = [&](const char* name) { return settings["payment"].value(name, ""); };
    const std::string url = text("payCenterUrl");
    // Reads what follows the last colon, so a URL ending in ":8400" gives 8400. Without a port
    // that remainder starts with "//", which atoi turns into 0, and the next line refuses it.
    const int port = std::atoi(url.substr(url.rfind(':') + 1).c_str());
    if (port <= 0) throw std::runtime_error("payCenterUrl must name a port, as in http://127.0.0.1:8400");
    return sandbox::Server(
        {text("payCenterAppKey"), text("payCenterAppSecret"), text("authKey"), text("messageEncryptKey")}, port);
}

void Run(const Options& options) {
    // Blocked before the server's threads start, so that only sigwait gets them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
    // The parent's end arrives as SIGTERM, one of the blocked signals, so it ends the same sigwait
    // as a stop by hand.
    if (options.endsWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);

    const sandbox::Server server = ServerFor(options.configFile);
    std::cerr << "Sandbox payment server at " << server.Url() << ": no real money is paid.\n";
    // std::endl flushes, so a failed write already shows in the check below.
    if (options.configFile.empty()) std::cout << server.GameSettings() << std::endl;
    if (!std::cout) throw std::runtime_error("nobody is reading the settings");
    // Whoever reads the settings waits for their end.
    if (!std::freopen("/dev/null", "w", stdout)) throw std::runtime_error("cannot close standard output");

    int received = 0;
    // The server is a local of this function, so it lasts until a signal ends the wait.
    sigwait(&stops, &received);
}

}  // namespace

// Exits with 2 for a wrong command line, 1 when starting fails and 0 after a stop signal.
int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        Run(*options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "sandbox_server: " << error.what() << '\n';
        return 1;
    }
}
