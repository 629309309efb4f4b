// The norvask console front end. Each command adds itself as a subcommand; its run sets the exit code.
#include <CLI/CLI.hpp>

#include "app/PlayCommand.h"

int main(int argc, char** argv) {
    CLI::App cli{"Norvask 3 in the console", "norvask"};
    cli.require_subcommand(1);
    int exitCode = 0;
    app::AddPlayCommand(cli, exitCode);
    CLI11_PARSE(cli, argc, argv);
    return exitCode;
}
