#include "clinic_report.h"

#include "charts.h"
#include "figures_text.h"
#include "language.h"
#include "report_pager.h"
#include "site_map.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {
constexpr double kMarginMm = 15;
constexpr double kBodyPoints = 9;
constexpr double kTablePoints = 7;

// The territories whose paper is Letter; the rest of the world uses A4.
constexpr std::array kLetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Chile,
    QLocale::Colombia,     QLocale::CostaRica,  QLocale::Guatemala, QLocale::Panama,
    QLocale::Philippines,  QLocale::PuertoRico, QLocale::Venezuela, QLocale::DominicanRepublic,
    QLocale::ElSalvador,   QLocale::Nicaragua,  QLocale::Belize,
};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont Font(double points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The period as chosen, for the footer; the summary says which days of it the diary covers.
QString PeriodText(const PeriodInsight& insight) {
    //: The footer of every page.
    return QCoreApplication::translate("ClinicReport", "Period: %1 to %2")
        .arg(ShownDay(insight.period.first), ShownDay(insight.period.last));
}

// A low is bold and carries a sign, so it shows without colour too.
QString LowSign(bool low, bool veryLow) {
    return veryLow ? QStringLiteral("\u25bc\u25bc") : low ? QStringLiteral("\u25bc") : QString();
}

QString Amount(double value) {
    return value > 0 ? ShownNumber(value, value == std::floor(value) ? 0 : 1) : QString();
}

QString Joined(const std::vector<std::string_view>& texts, const QString& separator) {
    QStringList parts;
    for (std::string_view text : texts) {
        parts.append(FromUtf8(text));
    }
    return parts.join(separator);
}

// A cell's text with the ranges to set in bold.
struct CellText {
    QString text;
    QList<QTextLayout::FormatRange> bold;

    void Append(const QString& part, bool strong) {
        if (strong) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(text.size());
            range.length = static_cast<int>(part.size());
            range.format.setFontWeight(QFont::Bold);
            bold.append(range);
        }
        text += part;
    }
};

// One row of a table: every cell wrapped to its column, drawn in step so that
// a row taller than a page goes on over the next ones.
class TableRow {
  public:
    TableRow(Pager& pager, const std::vector<double>& widths, const std::vector<CellText>& cells,
             const QFont& font)
        : columns(widths), lineHeight(QFontMetricsF(font, pager.Device()).lineSpacing()) {
        const double pad = pager.Points(1.5);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            wrapped.push_back(std::make_unique<WrappedText>(cells[i].text, font, columns[i] - pad * 2,
                                                            pager.Device(), cells[i].bold));
            lines = std::max(lines, wrapped.back()->Lines());
        }
    }

    double Height() const { return lines * lineHeight; }

    void Draw(Pager& pager, const QColor& rule = QColor(200, 200, 200)) const {
        // A row that fits on a page is never split.
        pager.Reserve(Height());
        const double pad = pager.Points(1.5);
        pager.Flow(lines, lineHeight, [&](int first, int last, double top) {
            QPainter& painter = *pager.Painter();
            double left = 0;
            for (std::size_t i = 0; i < wrapped.size(); ++i) {
                wrapped[i]->Draw(painter, left + pad, top, first, last);
                left += columns[i];
            }
            if (last == lines) {
                painter.save();
                painter.setPen(QPen(rule, pager.Points(0.4)));
                const double bottom = top + (last - first) * lineHeight;
                painter.drawLine(QPointF(0, bottom), QPointF(left, bottom));
                painter.restore();
            }
        });
    }

  private:
    std::vector<double> columns;
    double lineHeight;
    std::vector<std::unique_ptr<WrappedText>> wrapped;
    int lines = 1;
};

std::vector<CellText> Plain(const QStringList& texts) {
    std::vector<CellText> cells;
    for (const QString& text : texts) {
        cells.push_back({text, {}});
    }
    return cells;
}

// Widths in points, with a column at flexible (the last by default) taking what is left.
std::vector<double> Columns(const Pager& pager, std::initializer_list<double> points,
                            std::size_t flexible = 99) {
    std::vector<double> widths;
    double used = 0;
    for (double width : points) {
        widths.push_back(pager.Points(width));
        used += widths.back();
    }
    const double rest = std::max(pager.Width() - used, pager.Points(40));
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(std::min(flexible, widths.size())), rest);
    return widths;
}

// A table heading on a grey band, in bold.
void HeadingRow(Pager& pager, const std::vector<double>& widths, const QStringList& names) {
    const QFont font = Font(kTablePoints - 0.5, true);
    const TableRow row(pager, widths, Plain(names), font);
    pager.Reserve(row.Height() * 3);
    if (QPainter* painter = pager.Painter()) {
        painter->fillRect(QRectF(0, pager.Top(), pager.Width(), row.Height()), QColor(230, 230, 230));
    }
    row.Draw(pager, QColor(90, 90, 90));
}

void Paragraph(Pager& pager, const QString& text, const QFont& font, double spaceAfter = 4) {
    const WrappedText wrapped(text, font, pager.Width(), pager.Device());
    const double lineHeight = QFontMetricsF(font, pager.Device()).lineSpacing();
    pager.Flow(wrapped.Lines(), lineHeight,
               [&](int first, int last, double top) { wrapped.Draw(*pager.Painter(), 0, top, first, last); });
    pager.Advance(pager.Points(spaceAfter));
}

void SectionTitle(Pager& pager, const QString& title) {
    const QFont font = Font(12, true);
    // A title never ends a page alone.
    pager.Reserve(pager.Points(60));
    pager.Advance(pager.Points(6));
    Paragraph(pager, title, font, 3);
}

// Draws through a picture laid out in screen pixels, so that the chart's and the
// map's own text sizes keep their proportions on any device.
void DrawScaled(Pager& pager, const QRectF& target,
                const std::function<void(QPainter&, const QRectF&)>& paint) {
    QPainter* painter = pager.Painter();
    if (painter == nullptr) {
        return;
    }
    QPicture picture;
    // The picture has the screen's resolution, which playing it scales to the device's.
    const double scale = pager.Points(72.0 / picture.logicalDpiX());
    const QRectF source(0, 0, target.width() / scale, target.height() / scale);
    {
        QPainter recording(&picture);
        paint(recording, source);
    }
    painter->drawPicture(target.topLeft(), picture);
}

void DrawChart(Pager& pager, const QRectF& target, const std::function<QChart*()>& make) {
    DrawScaled(pager, target, [&](QPainter& painter, const QRectF& area) {
        QGraphicsScene scene;
        QChart* chart = make();
        const std::function<void(QPainter&)> drawPoints = TakePointsAsDrawings(chart);
        scene.addItem(chart);
        chart->setGeometry(area);
        scene.setSceneRect(area);
        // The legend lays out its markers only when first drawn; a first drawing
        // thrown away keeps its names from coming out cut.
        QImage warmUp(1, 1, QImage::Format_ARGB32);
        {
            QPainter ignored(&warmUp);
            scene.render(&ignored, QRectF(0, 0, 1, 1), area);
        }
        QCoreApplication::sendPostedEvents();
        chart->layout()->activate();
        // Cached items would go onto the page as small pictures: the markers must stay drawings.
        for (QGraphicsItem* item : scene.items()) {
            item->setCacheMode(QGraphicsItem::NoCache);
        }
        scene.render(&painter, area, area);
        drawPoints(painter);
    });
}

// A chart with its title across the page, or the sentence saying why there is none.
void ChartSection(Pager& pager, const QString& title, double heightPoints, const PeriodInsight& insight,
                  QChart* (*make)(const PeriodInsight&), const QString& whyNone) {
    // The title stays with its chart.
    pager.Reserve(pager.Points(heightPoints + 30));
    SectionTitle(pager, title);
    if (!whyNone.isEmpty()) {
        Paragraph(pager, whyNone, Font(kBodyPoints));
        return;
    }
    const double height = pager.Points(heightPoints);
    pager.Reserve(height);
    DrawChart(pager, QRectF(0, pager.Top(), pager.Width(), height), [&] { return make(insight); });
    pager.Advance(height);
}

void SummaryPage(Pager& pager, const ClinicReport& report) {
    const PeriodInsight& insight = report.insight;
    const GlucoseUnit unit = insight.unit;
    Paragraph(pager, ReportTitle(), Font(18, true), 2);
    if (!report.name.isEmpty()) {
        Paragraph(pager, report.name, Font(12), 2);
    }
    const QFont body = Font(kBodyPoints);
    // A unit the readings contradict makes every range and the GMI wrong: said before any figure.
    const QString unitWarning = UnitWarning(
        insight, QCoreApplication::translate(
                     "ClinicReport", "The figures treat them as %1, so the ranges and GMI are likely "
                                     "wrong: please make the report again with the unit they were taken in.")
                     .arg(UnitName(unit)));
    if (!unitWarning.isEmpty()) {
        pager.Advance(pager.Points(2));
        Paragraph(pager, unitWarning, Font(kBodyPoints + 1, true), 4);
    }
    QString period = PeriodLine(insight);
    if (insight.entryCount > 0) {
        //: %1 the period line ("Period: ... (30 days)"), %2 and %3 counts of days ("12 days").
        period = QCoreApplication::translate("ClinicReport", "%1, entries on %2, readings on %3")
                     .arg(period, DaysText(insight.daysWithEntries), DaysText(insight.daysWithReadings));
    }
    Paragraph(pager, period, body, 0);
    Paragraph(pager,
              QCoreApplication::translate("ClinicReport", "Unit: %1. Target range: %2 to %3 %1.")
                  .arg(UnitName(unit), ReadingNumber(insight.bounds.low, unit),
                       ReadingNumber(insight.bounds.high, unit)),
              body);

    SectionTitle(pager, QCoreApplication::translate("ClinicReport", "Statistics"));
    const auto statistics = StatisticsRows(insight);
    // The names take "Insulin per day (days with a dose)" and the values "7.0 % (53 mmol/mol)" on one line.
    const std::vector<double> widths{pager.Points(172), pager.Points(122)};
    const double rowHeight = QFontMetricsF(body, pager.Device()).lineSpacing();
    const double chartHeight = pager.Points(150);
    pager.Reserve(std::max(chartHeight, rowHeight * static_cast<double>(statistics.size())));
    const double tableTop = pager.Top();
    const double chartLeft = widths[0] + widths[1] + pager.Points(16);
    if (insight.glucose.count > 0) {
        DrawChart(pager, QRectF(chartLeft, tableTop, pager.Width() - chartLeft, chartHeight),
                  [&] { return RangeChart(insight); });
    }
    for (const auto& [figure, value] : statistics) {
        TableRow(pager, widths, Plain({figure, value}), body).Draw(pager);
    }
    if (pager.Top() < tableTop + chartHeight && pager.Top() > tableTop) {
        pager.Advance(tableTop + chartHeight - pager.Top());
    }
    pager.Advance(pager.Points(4));
    Paragraph(pager, GmiCaveat(), Font(kBodyPoints - 1));

    QStringList labs;
    for (const LabA1c& lab : insight.labA1c) {
        labs.append(QStringLiteral("%1: %2 %")
                        .arg(ShownDay(lab.timestamp), ShownNumber(QStringLiteral("%1").arg(lab.value))));
    }
    //: %1 the lab results ("2026-11-02: 7.1 %; ...") or "none entered in this period".
    Paragraph(pager,
              QCoreApplication::translate("ClinicReport", "Lab A1c: %1")
                  .arg(labs.isEmpty()
                           ? QCoreApplication::translate("ClinicReport", "none entered in this period")
                           : labs.join(QStringLiteral("; "))),
              body);

    const QString noReadings =
        insight.glucose.count == 0
            ? QCoreApplication::translate("ClinicReport", "No readings in this period.")
            : QString();
    ChartSection(pager, QCoreApplication::translate("ClinicReport", "Glucose over time"), 210, insight,
                 GlucoseChart, noReadings);
    //: The chart of all readings laid over one day, by the hour they were taken.
    ChartSection(pager, QCoreApplication::translate("ClinicReport", "Time of day (modal day)"), 180, insight,
                 ModalDayChart, noReadings);
    ChartSection(pager, QCoreApplication::translate("ClinicReport", "Daily insulin"), 150, insight,
                 InsulinChart, insight.dailyInsulin.empty() ? NoInsulinText(insight.insulin) : QString());
}

QString LogbookReadingText(const LogbookReading& reading, GlucoseUnit unit) {
    return ReadingNumber(reading.value, unit) + LowSign(reading.low, reading.veryLow);
}

// A dose as a logbook cell gives it: "8u", "2.5u".
QString LogbookDoseText(double units) {
    //: A dose in insulin units in the narrow cells of the logbook: as short as can be ("8u").
    return QCoreApplication::translate("ClinicReport", "%1u").arg(UnitsNumber(units));
}

// The logbook's columns: the date, the eight bins, insulin, carbs, calories,
// medicines, sites and notes. A bin is as wide as its widest reading with its
// signs or dose, so that none is broken over two lines (never "2." above "9"
// and its signs); the names and notes share what is left.
std::vector<double> LogbookColumns(const Pager& pager, const std::vector<LogbookDay>& logbook,
                                   GlucoseUnit unit, const QFont& font) {
    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetricsF plain(font, pager.Device());
    const QFontMetricsF bold(boldFont, pager.Device());
    double widest = 0;
    for (const LogbookDay& day : logbook) {
        for (const auto& bin : day.bins) {
            for (const LogbookReading& reading : bin) {
                const QString text = LogbookReadingText(reading, unit);
                widest = std::max(widest, (reading.low ? bold : plain).horizontalAdvance(text));
            }
        }
        for (const auto& bin : day.doses) {
            for (const double units : bin) {
                widest = std::max(widest, plain.horizontalAdvance(LogbookDoseText(units)));
            }
        }
    }
    constexpr double kDatePoints = 47;
    constexpr double kInsulinPoints = 28;
    constexpr double kCarbsPoints = 24;
    constexpr double kCaloriesPoints = 33;
    constexpr double kNamesPoints = 58; // medicines, and sites
    constexpr double kLeastTextPoints = 40;
    const double fixed = pager.Points(kDatePoints + kInsulinPoints + kCarbsPoints + kCaloriesPoints);
    // The cell's padding on both sides, and a point for rounding between measuring and laying out.
    const double needed = widest + pager.Points(1.5 * 2 + 1);
    // Medicines, sites and notes keep kLeastTextPoints each whatever the readings.
    constexpr auto kBins = static_cast<double>(kTimeOfDayBins);
    const double widestBin = (pager.Width() - fixed - pager.Points(3 * kLeastTextPoints)) / kBins;
    const double bin = std::min(std::max(pager.Points(24), needed), widestBin);
    const double text = pager.Width() - fixed - bin * kBins;
    const double names = text >= pager.Points(2 * kNamesPoints + 60) ? pager.Points(kNamesPoints) : text / 3;
    std::vector<double> widths{pager.Points(kDatePoints)};
    widths.insert(widths.end(), kTimeOfDayBins, bin);
    widths.insert(widths.end(), {pager.Points(kInsulinPoints), pager.Points(kCarbsPoints),
                                 pager.Points(kCaloriesPoints), names, names, text - 2 * names});
    return widths;
}

void LogbookPages(Pager& pager, const ClinicReport& report) {
    const GlucoseUnit unit = report.insight.unit;
    pager.NewPage();
    SectionTitle(pager, QCoreApplication::translate("ClinicReport", "Logbook"));
    //: %1 the glucose unit. Keep the signs \u25bc; "(8u)" shows how a dose is written in the logbook.
    Paragraph(pager,
              QCoreApplication::translate(
                  "ClinicReport",
                  "Readings in %1 in the hours of the day they were taken; a reading below the target "
                  "range is bold and marked \u25bc (very low: \u25bc\u25bc). Under them, the insulin "
                  "doses of those hours in units (8u). Insulin is the day's total of insulin: doses of "
                  "medicines that are not insulin are left out. Carbs and calories are the day's sums.")
                  .arg(UnitName(unit)),
              Font(kBodyPoints - 1));
    const QFont font = Font(kTablePoints - 0.5);
    const std::vector<double> widths = LogbookColumns(pager, report.logbook, unit, font);
    QStringList heading{QCoreApplication::translate("ClinicReport", "Date")};
    for (int hour = 0; hour < BinFirstHour(kTimeOfDayBins); hour += kHoursPerBin) {
        heading.append(QStringLiteral("%1-%2")
                           .arg(hour, 2, 10, QLatin1Char('0'))
                           .arg(hour + kHoursPerBin, 2, 10, QLatin1Char('0')));
    }
    //: Logbook headings: narrow columns, keep them short.
    heading.append({QCoreApplication::translate("ClinicReport", "Insulin"),
                    QCoreApplication::translate("ClinicReport", "Carbs"),
                    QCoreApplication::translate("ClinicReport", "Calories"),
                    QCoreApplication::translate("ClinicReport", "Medicines"),
                    QCoreApplication::translate("ClinicReport", "Sites"),
                    QCoreApplication::translate("ClinicReport", "Notes")});
    HeadingRow(pager, widths, heading);
    pager.SetPageHeading([&] { HeadingRow(pager, widths, heading); });
    if (report.logbook.empty()) {
        pager.SetPageHeading({});
        Paragraph(pager, QCoreApplication::translate("ClinicReport", "No entries in this period."),
                  Font(kBodyPoints));
        return;
    }
    for (const LogbookDay& day : report.logbook) {
        std::vector<CellText> cells{{ShownDay(day.day), {}}};
        for (std::size_t i = 0; i < kTimeOfDayBins; ++i) {
            CellText cell;
            for (const LogbookReading& reading : day.bins[i]) {
                if (!cell.text.isEmpty()) {
                    cell.Append(QStringLiteral(" "), false);
                }
                cell.Append(LogbookReadingText(reading, unit), reading.low);
            }
            // The doses on a line of their own, under the readings.
            QStringList doses;
            for (const double units : day.doses[i]) {
                doses.append(LogbookDoseText(units));
            }
            if (!doses.isEmpty()) {
                cell.Append((cell.text.isEmpty() ? QString() : QString(QChar::LineSeparator)) +
                                doses.join(QLatin1Char(' ')),
                            false);
            }
            cells.push_back(cell);
        }
        for (const QString& text :
             {day.insulin > 0 ? UnitsNumber(day.insulin) : QString(), Amount(day.carbs), Amount(day.calories),
              Joined(day.medicines, ", "), Joined(day.sites, ", "),
              Joined(day.notes, QString(QChar::LineSeparator))}) {
            cells.push_back({text, {}});
        }
        TableRow(pager, widths, cells, font).Draw(pager);
    }
    pager.SetPageHeading({});
}

void LowsSection(Pager& pager, const PeriodInsight& insight) {
    //: Readings below the target range (hypoglycaemia).
    SectionTitle(pager, QCoreApplication::translate("ClinicReport", "Lows"));
    if (insight.lows.empty()) {
        Paragraph(
            pager,
            QCoreApplication::translate("ClinicReport", "No readings below the target range in this period."),
            Font(kBodyPoints));
        return;
    }
    const std::vector<double> widths = Columns(pager, {82, 45, 40, 80, 80});
    const QStringList heading{QCoreApplication::translate("ClinicReport", "Date and time"),
                              //: Self-monitored blood glucose: the reading's column, short.
                              QCoreApplication::translate("ClinicReport", "SMBG"),
                              QCoreApplication::translate("ClinicReport", "Range"),
                              QCoreApplication::translate("ClinicReport", "Medicine"),
                              QCoreApplication::translate("ClinicReport", "Site"),
                              QCoreApplication::translate("ClinicReport", "Notes")};
    HeadingRow(pager, widths, heading);
    pager.SetPageHeading([&] { HeadingRow(pager, widths, heading); });
    const QFont font = Font(kTablePoints + 0.5);
    for (const LowReading& low : insight.lows) {
        CellText reading;
        reading.Append(ReadingNumber(low.value, insight.unit) + LowSign(true, low.veryLow), true);
        std::vector<CellText> cells{{ShownTimestamp(low.timestamp), {}}, reading};
        for (const QString& text : {low.veryLow ? QCoreApplication::translate("ClinicReport", "Very low")
                                                : QCoreApplication::translate("ClinicReport", "Low"),
                                    QString::fromStdString(low.medicine), QString::fromStdString(low.site),
                                    QString::fromStdString(low.notes)}) {
            cells.push_back({text, {}});
        }
        TableRow(pager, widths, cells, font).Draw(pager);
    }
    pager.SetPageHeading({});
}

void SitesSection(Pager& pager, const ClinicReport& report) {
    const PeriodInsight& insight = report.insight;
    //: The rotation of injection sites.
    SectionTitle(pager, QCoreApplication::translate("ClinicReport", "Site rotation"));
    const double height = pager.Points(250);
    pager.Reserve(height);
    DrawScaled(pager, QRectF(0, pager.Top(), pager.Width(), height),
               [&](QPainter& painter, const QRectF& area) {
                   SiteMap map;
                   map.SetSites(insight.sites, SiteMap::CountedTo(insight.period, report.today));
                   map.Paint(painter, area);
               });
    pager.Advance(height + pager.Points(6));
    const std::vector<double> widths = Columns(pager, {50, 50, 90, 70}, 0);
    const QStringList heading{QCoreApplication::translate("ClinicReport", "Site"),
                              QCoreApplication::translate("ClinicReport", "Entries"),
                              QCoreApplication::translate("ClinicReport", "Share"),
                              QCoreApplication::translate("ClinicReport", "Last used"),
                              QCoreApplication::translate("ClinicReport", "Days since last use")};
    HeadingRow(pager, widths, heading);
    pager.SetPageHeading([&] { HeadingRow(pager, widths, heading); });
    const QFont font = Font(kTablePoints + 0.5);
    for (const SiteUse& site : insight.sites) {
        if (site.name.empty()) {
            continue;
        }
        TableRow(
            pager, widths,
            //: A site taken off the list of sites offered for new entries.
            Plain({site.retired ? QCoreApplication::translate("ClinicReport", "%1 (no longer offered)")
                                      .arg(QString::fromStdString(site.name))
                                : QString::fromStdString(site.name),
                   QString::number(site.entries), PercentText(site.percent),
                   site.lastUse ? ShownTimestamp(*site.lastUse)
                                : QCoreApplication::translate("ClinicReport", "never", "a site last used"),
                   site.daysSinceLastUse ? QString::number(*site.daysSinceLastUse) : QStringLiteral("-")}),
            font)
            .Draw(pager);
    }
    pager.SetPageHeading({});
    if (!insight.suggestedSites.empty()) {
        QStringList names;
        for (const std::string& name : insight.suggestedSites) {
            names.append(QString::fromStdString(name));
        }
        pager.Advance(pager.Points(4));
        //: %1 the sites not used for the longest time, the next to use.
        Paragraph(pager,
                  QCoreApplication::translate("ClinicReport", "Rested longest: %1")
                      .arg(names.join(QStringLiteral(", "))),
                  Font(kBodyPoints));
    }
}

// The whole report once; without a painter it only counts the pages.
int Lay(QPagedPaintDevice& device, QPainter* painter, int pageCount, const ClinicReport& report) {
    //: %1 the date and time the report was made.
    Pager pager(device, painter, pageCount, PeriodText(report.insight),
                QCoreApplication::translate("ClinicReport", "Made %1")
                    .arg(ShownDate(report.made.date()) + report.made.toString(QStringLiteral(" HH:mm"))));
    if (painter != nullptr) {
        painter->setPen(Qt::black);
    }
    SummaryPage(pager, report);
    LogbookPages(pager, report);
    pager.NewPage();
    LowsSection(pager, report.insight);
    SitesSection(pager, report);
    pager.Finish();
    return pager.Page();
}
} // namespace

QString ReportTitle() {
    return QCoreApplication::translate("ClinicReport", "Diabetes diary report");
}

PaperSize PaperOfTerritory(QLocale::Territory territory) {
    return std::find(kLetterTerritories.begin(), kLetterTerritories.end(), territory) !=
                   kLetterTerritories.end()
               ? PaperSize::kLetter
               : PaperSize::kA4;
}

QPageSize::PageSizeId PageSizeOf(PaperSize paper) {
    return paper == PaperSize::kLetter ? QPageSize::Letter : QPageSize::A4;
}

QString PaperKey(PaperSize paper) {
    return paper == PaperSize::kLetter ? QStringLiteral("letter") : QStringLiteral("a4");
}

ClinicReport MakeClinicReport(PeriodData data, const Period& period, GlucoseUnit unit,
                              const RangeBounds& bounds, CalendarDay today, const QString& name,
                              const QDateTime& made) {
    ClinicReport report;
    // The days since last use are counted to the period's last day, as the site map says.
    report.insight = ComputeInsight(data, period, unit, bounds, SiteMap::CountedTo(period, today));
    report.today = today;
    report.data = std::move(data);
    report.logbook = Logbook(report.data, period, bounds);
    report.name = name;
    report.made = made;
    return report;
}

void PreparePage(QPagedPaintDevice& device, PaperSize paper) {
    device.setPageLayout(QPageLayout(QPageSize(PageSizeOf(paper)), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

int PaintClinicReport(QPagedPaintDevice& device, const ClinicReport& report) {
    const int pages = Lay(device, nullptr, 0, report);
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    Lay(device, &painter, pages, report);
    painter.end();
    return pages;
}

bool WriteClinicReportPdf(const QString& path, const ClinicReport& report, PaperSize paper, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(ReportTitle());
        writer.setCreator(QStringLiteral("Tresvane"));
        PreparePage(writer, paper);
        if (PaintClinicReport(writer, report) == 0) {
            error = QCoreApplication::translate("ClinicReport", "the PDF could not be drawn");
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
