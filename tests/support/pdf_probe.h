#pragma once

// Reads a PDF back the way other programs do, through Poppler's command-line tools.

#include <QRectF>
#include <QString>
#include <QStringList>

struct PdfFacts {
    int pages = 0;
    QString pageSize; // as pdfinfo gives it: "595 x 842 pts (A4)"
};
// Nothing (pages 0) when pdfinfo cannot read the file.
PdfFacts ReadPdfFacts(const QString& path);

// Each page's text as pdftotext -layout lays it out.
QStringList PdfPageTexts(const QString& path);

// The share (0 to 1) of not-white pixels in area of page (1-based), area given
// as fractions of the page's width and height.
double InkShare(const QString& path, int page, const QRectF& area);
