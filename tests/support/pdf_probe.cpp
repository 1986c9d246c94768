/*
 * Inspects a PDF by running Poppler's tools and parsing what they print or draw. Run starts one
 * tool, waits for it and returns its output, or nothing on failure, so a broken file shows up in
 * the callers as default facts, an empty list or -1. The calls are independent of each other and
 * start their tool anew.
 */
#include "pdf_probe.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait has no time limit. A program that cannot be started makes it return false, and a
    // non-zero exit code discards even output already printed.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}
} // namespace

PdfFacts ReadPdfFacts(const QString& path) {
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}));
    PdfFacts facts;
    // With the multiline option ^ and $ match at each line of the output, so "Pages:   3" is found
    // among the other lines and gives 3.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption)
            .match(info);
    if (pages.hasMatch()) {
        facts.pages = pages.captured(1).toInt();
    }
    if (size.hasMatch()) {
        facts.pageSize = size.captured(1).trimmed();
    }
    return facts;
}

QStringList PdfPageTexts(const QString& path) {
    QStringList pages = QString::fromUtf8(Run(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), path, QStringLiteral("-")}))
                            .split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        // One piece goes at most: "a\f\f" splits into "a", "" and "", so a blank second page still
        // counts. No output at all splits into one empty piece, whose removal leaves an empty
        // list.
        pages.removeLast();
    }
    return pages;
}

double InkShare(const QString& path, int page, const QRectF& area) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds no page number to the name, and -gray makes it a .pgm, hence
    // the name loaded below. At 40 dpi a page 595 points wide is about 331 pixels wide.
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), path, base});
    const QImage image(base + QStringLiteral(".pgm"));
    if (image.isNull()) {
        // Keeps a page that could not be drawn apart from a blank one, which gives 0.
        return -1;
    }
    const QRect pixels(
        static_cast<int>(area.left() * image.width()), static_cast<int>(area.top() * image.height()),
        static_cast<int>(area.width() * image.width()), static_cast<int>(area.height() * image.height()));
    int inked = 0;
    int all = 0;
    for (int y = pixels.top(); y <= pixels.bottom() && y < image.height(); ++y) {
        for (int x = pixels.left(); x <= pixels.right() && x < image.width(); ++x) {
            ++all;
            // Grey levels from 235 up count as paper, so very light shades are not ink.
            inked += qGray(image.pixel(x, y)) < 235 ? 1 : 0;
        }
    }
    return all == 0 ? 0 : static_cast<double>(inked) / all;
}
