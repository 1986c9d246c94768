#pragma once

// Files in the states the diary code must tell apart, and ways to look at
// files that do not go through the code under test.

#include "temp_database.h"

#include "stored_values.h"
#include "test_values.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

inline constexpr const char* kDiary = TempDatabase::kFileName;

void WriteBytes(const std::string& path, const QByteArray& bytes);

// Every name in folder, hidden ones too.
QStringList FolderContents(const QString& folder);
// Every file below folder with its bytes, to show that nothing changed.
std::map<std::string, std::string> Snapshot(const std::string& folder);
ino_t Inode(const std::string& path);

// Runs statements on any file through the engine directly; fails the test on error.
void ExecOn(const std::string& path, const std::string& sql);
// Every value as text, null as "<null>".
std::vector<TempDatabase::Row> RowsOf(const std::string& path, const std::string& query);

// Makes a file at path (replacing a file there) in one of these states:
// "missing", "folder", "good" (a diary with 300 entries over several pages), "random bytes",
// "text file", "empty file", "header only", "cut in half", "damaged page" (a
// table page overwritten: the table list still reads, PRAGMA quick_check does
// not pass), "no prefs", "no medtype and prefs", "entry is a view", "tables in
// capitals", "another program's database".
void MakeFileState(const std::string& path, const QString& state);
// Gives the good diary at path one of the states after "good" above, in place.
void Damage(const std::string& path, const QString& state);

// False when this process may write whatever the file modes say (root with
// CAP_DAC_OVERRIDE).
bool FileModesBind();
