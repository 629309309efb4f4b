#pragma once
// `norvask encrypt TEXT` and `norvask decrypt TEXT`: the development tool that prepares the enciphered texts
// of the settings and of the remote configuration (and checks them), with the game's own key and vector.
// Each prints its result as one line on `out` and returns 0, or prints why it could not on `err` and
// returns 1. Neither the key nor the vector is ever printed.
#include <iosfwd>
#include <string>

namespace app {

int RunEncryptCommand(const std::string& text, std::ostream& out, std::ostream& err);
int RunDecryptCommand(const std::string& text, std::ostream& out, std::ostream& err);

}  // namespace app
