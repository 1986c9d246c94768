#pragma once

#include "database_connection.h"
#include "record_set.h"

#include <string>

// The main window's diary: the connection and the record set every one of its
// operations goes through, and the file they open (in the current folder).
// Built in this order before start-up and destroyed in reverse after it.
extern DatabaseConnection mainConnection;
extern CSmartDBRecordSet mainRecordSet;
extern std::string databaseFileName;
