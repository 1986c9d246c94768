#pragma once

// Diaguard's backup: its CSV of entries, each followed by its measurements.

#include "foreign.h"

bool RecogniseDiaguard(const FileSample& sample);
std::unique_ptr<ForeignReader> OpenDiaguard(std::istream& input);
