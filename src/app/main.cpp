/*
 * Turns the command line into one run and the outcome into an exit code, printing the message of
 * an exception that ends it.
 */
#include <fmt/format.h>

#include "app/application.h"

int main(int argc, char** argv) {
    const auto parsed = App::Options::Parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    try {
        App::Run(std::get<App::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "nerova: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
