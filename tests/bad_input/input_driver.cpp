#include "input_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

void PasteText(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    } else if (auto* notes = qobject_cast<QPlainTextEdit*>(field)) {
        notes->selectAll();
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QString Utf8Hex(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toHex().toUpper());
}

QString StoredHex(const TempDatabase& db, const std::string& query) {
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
