/*
 * Turns a text or a single stored value into a string that tests can compare or print.
 */
#include "input_driver.h"

QString Utf8Hex(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toHex().toUpper());
}

QString StoredHex(const TempDatabase& db, const std::string& query) {
    // A result of another shape becomes text such as "<0 rows>", which no hex string equals, so
    // the caller's comparison fails.
    const auto rows = db.rows(query);
    return rows.size() == 1 && rows[0].size() == 1 ? QString::fromStdString(rows[0][0])
                                                   : QStringLiteral("<%1 rows>").arg(rows.size());
}

QString Readable(const QString& text) {
    // Failure messages show control characters and long texts legibly.
    QString shown;
    for (const QChar c : text.left(80)) {
        const bool plain = c.isPrint() && (!c.isSpace() || c == QLatin1Char(' '));
        shown += plain ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return text.size() > 80 ? shown + QStringLiteral("...(%1 chars)").arg(text.size()) : shown;
}
