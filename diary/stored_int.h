#pragma once

#include <string_view>

// A stored integer as the windows keep ids and switches: read as ReadInteger
// reads it, then held to the 32-bit limits, so a value beyond them keeps its sign.
int ReadStoredInt(std::string_view text);
