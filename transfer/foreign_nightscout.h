#pragma once

// Nightscout's entries and treatments as JSON (what xDrip+ and AndroidAPS upload to it).

#include "foreign.h"

bool RecogniseNightscout(const FileSample& sample);
std::unique_ptr<ForeignReader> OpenNightscout(std::istream& input);
