/*
 * Runs a program to its end and collects its output, and prepares environments that select a
 * language.
 */
#include "tool_process.h"

#include <QProcess>

ToolResult RunProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolResult result;
    // There is no time limit; a program that cannot start or that crashes leaves finished false.
    result.finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QProcessEnvironment InLocale(const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables outrank LANG, so values inherited from the caller would defeat the one set
    // below.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(name);
    }
    if (locale != QLatin1String("C")) {
        // "de_DE" gives LANGUAGE "de" and LANG "de_DE.UTF-8".
        environment.insert(QStringLiteral("LANGUAGE"), locale.section(QLatin1Char('_'), 0, 0));
    }
    environment.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    return environment;
}
