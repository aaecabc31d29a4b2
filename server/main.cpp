// The server on its own, for players who want to share a world.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "server/local_server.h"

int main(int count, char** arguments) try {
    constexpr int kDefaultPort = 15500;
    Server::Options options{
        .pack = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack",
        .port = kDefaultPort,
        .clock = [] { return Server::TicksOf(std::chrono::system_clock::now()); },
        .seed = std::random_device()(),
    };
    CLI::App app("Serves Nerova World's gateway and content network.");
    app.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")->required();
    app.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--pack", options.pack, "The packed content");
    CLI11_PARSE(app, count, arguments);

    // Blocked before the server's threads start, so that only this thread receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Each connection that the server waits on takes a file, and under the usual limit of about a thousand, as many
    // idle peers would keep everybody else out.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    const Server::LocalServer server(options);
    std::cout << "Join with: ./play --server " << server.Url() << std::endl;
    int received = 0;
    sigwait(&stops, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "nerova-server: " << error.what() << '\n';
    return 1;
}
