#pragma once

// The backup commands of tresvane-db: backup, restore and backups.

#include <string_view>
#include <vector>

class DatabaseConnection;

bool IsBackupCommand(std::string_view command);

// Runs the command that arguments start with and returns the exit status.
// engineLoaded tells whether the connection got its engine, and says why not.
int RunBackupCommand(const std::vector<std::string_view>& arguments, const char* engineName,
                     bool (*engineLoaded)(const DatabaseConnection&));
