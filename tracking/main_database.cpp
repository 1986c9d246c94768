#include "main_database.h"

#include "file_check.h"

// One file, so their construction order is the order written here.
DatabaseConnection mainConnection(kSqliteLibraryName, kActionBusyWaitMs);
CSmartDBRecordSet mainRecordSet;
std::string databaseFileName = "tresvn_diab.s3db";
