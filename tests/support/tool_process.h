#pragma once

// A command line of the program run as a separate process, the way users run it.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;

    // A sanitizer report ends the tool with status 1 too, which would pass for an expected failure.
    bool ranCleanly() const {
        return finished && !err.contains("Sanitizer") && !err.contains("runtime error");
    }
};

ToolResult RunProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The environment of a person who reads the locale's language ("de_DE"); Qt takes the language from
// these variables itself, so no system locale needs to exist. "C" is the English of scripts.
QProcessEnvironment InLocale(const QString& locale);
