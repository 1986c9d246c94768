#pragma once

#include "form_driver.h"

#include <QString>

// One worker's burst, known alike to the worker that enters it and to the
// checks that read the file afterwards.

// Medicines and locations every burst picks from; "Insulin" begins "Insulin Glargine".
inline constexpr const char* kBurstChoices =
    "INSERT INTO medtype (id, name) VALUES (1, 'Insulin'), (2, 'Insulin Glargine'), (3, 'Metformin');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen'), (2, 'Thigh'), (3, 'Upper arm');";

struct PlannedEntry {
    QString identity; // "<tag>-<n>", also the notes
    Moment moment;
    QString timestamp;
    Form form;
};

// Entry n (from 1) of the worker tagged tag: n minutes into its own year, so
// no two entries of any burst share a time stamp.
PlannedEntry Planned(const QString& tag, int year, int n);
