#pragma once

// The lines both command lines print around a wrong call or their help, in
// the language the program speaks.

#include <string>
#include <string_view>

// "Usage: " and the syntax. The syntax's later lines keep their place under
// its first line however long the translated "Usage: " is; they are given
// indented as far as they stand past the syntax's start.
std::string UsageText(std::string_view syntax);

// The hint after a wrong call: the command that shows the help, such as
// "tresvane-db import --help".
std::string TryHelpText(std::string_view helpCommand);
