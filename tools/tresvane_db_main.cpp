#include "embedded_sql.h"

int main() { return kSchemaSql[0] == 0 && kDefaultLocationsSql[0] == 0; }
