// The norvask console front end. Each command adds itself as a subcommand; its run sets the exit code.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <string>

#include "app/CryptoCommands.h"
#include "app/PlayCommand.h"

namespace {

// `norvask encrypt TEXT` and `norvask decrypt TEXT`: the development tool for the enciphered texts of the
// settings file, with the game's own key and vector.
void AddCryptoCommands(CLI::App& cli, int& exitCode) {
    auto text = std::make_shared<std::string>();
    CLI::App* encrypt = cli.add_subcommand("encrypt", "Encipher a text with the game's key, as Base64");
    encrypt->add_option("text", *text, "The plain text")->required();
    encrypt->callback([text, &exitCode] { exitCode = app::RunEncryptCommand(*text, std::cout, std::cerr); });
    CLI::App* decrypt = cli.add_subcommand("decrypt", "Decipher a Base64 text made with the game's key");
    decrypt->add_option("text", *text, "The enciphered text")->required();
    decrypt->callback([text, &exitCode] { exitCode = app::RunDecryptCommand(*text, std::cout, std::cerr); });
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails (EFBIG) and is reported like a full disk by the store, the
    // analytics and every data file, instead of ending the game with the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App cli{"Norvask 3 in the console", "norvask"};
    cli.require_subcommand(1);
    int exitCode = 0;
    app::AddPlayCommand(cli, exitCode);
    AddCryptoCommands(cli, exitCode);
    CLI11_PARSE(cli, argc, argv);
    return exitCode;
}
