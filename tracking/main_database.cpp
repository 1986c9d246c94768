#include "main_database.h"

// One file, so their construction order is the order written here.
DatabaseConnection mainConnection;
CSmartDBRecordSet mainRecordSet;
std::string databaseFileName = "tresvn_diab.s3db";
