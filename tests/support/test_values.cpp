/*
 * Makes fixed test inputs: time stamps from local calendar fields, and repeatable noise.
 */
#include "test_values.h"

#include <QRandomGenerator>

#include <ctime>

Moment LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return static_cast<Moment>(std::mktime(&fields));
}

QByteArray RandomBytes(int size) {
    // The generator starts afresh with the same seed on each call, so a shorter array equals the
    // beginning of a longer one.
    QRandomGenerator generator(20250601);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator.bounded(256));
    }
    return bytes;
}
