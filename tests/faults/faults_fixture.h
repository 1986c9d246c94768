#pragma once

#include "config_fixture.h"
#include "form_driver.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

// Two medicines, two sites and two entries (ids 7 and 8, the older one first).
extern const std::string kDiary;
// What the user types for a new entry: every field filled, so nothing is
// replaced by 0 and the form must come back exactly as typed.
extern const Form kTypedEntry;
// The moment the pickers are set to before a new entry is saved.
Moment TypedMoment();
// The new entry as stored: id|ts|medid|locid|plvl|plvlprv|rtime|rlvl|notes.
extern const QString kTypedEntryStored;

// Every row of every table, "table|value|value...", tables by name, rows by rowid.
QStringList Snapshot(const TempDatabase& db);
// The rows of one query as "a|b|c", or {"<no table>"} when table is missing.
QStringList Stored(const TempDatabase& db, const char* table, const std::string& query);
QString DiaryPath(const TempDatabase& db);
QByteArray FileBytes(const QString& path);

// Fails the running test unless every box shown had this caption and owner.
void ExpectBoxesFrom(const MessageBoxRecorder& boxes, const QStringList& captions, const QWidget* owner);
