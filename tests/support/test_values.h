#pragma once

#include "stored_values.h"

#include <QByteArray>

// A local time of the tests' time zone, read as the program reads a time stamp
// (mktime, the zone's rules deciding summer time).
Moment LocalMoment(int year, int month, int day, int hour = 8, int minute = 0, int second = 0);

// size bytes that no program takes for anything but noise; the same on every run.
QByteArray RandomBytes(int size);
