#pragma once

// The export and import commands of tresvane-db.

#include <string_view>
#include <vector>

class DatabaseConnection;

bool IsTransferCommand(std::string_view command);

// Runs the command that arguments start with and returns the exit status.
// engineLoaded tells whether the connection got its engine, and says why not.
int RunTransferCommand(const std::vector<std::string_view>& arguments, const char* engineName,
                       bool (*engineLoaded)(const DatabaseConnection&));
