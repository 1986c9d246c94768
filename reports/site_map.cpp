/*
 * Draws a body from the front and from the back and colours its injection sites by the days since
 * their last use. A fixed table of zones gives the stored site names, their places on the figure
 * and the sides of their labels. SetSites turns the figures of a period into one value per zone,
 * kept under a normalised name, and asks for a repaint; painting then looks up colour and text by
 * that same key. The geometry is worked out afresh from the area and font at hand, so drawing and
 * ZoneRect agree on where a zone lies.
 */
#include "site_map.h"

#include "figures_text.h"
#include "language.h"

#include <QCoreApplication>

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <array>

namespace {
// Positions in a figure 100 wide and 200 high, as the viewer sees it.
enum class View { Front, Back };

struct Zone {
    // Both the name matched against the diary and the source text of the translation, so rewording
    // it breaks the match with stored entries as well as the lookup of the label.
    const char* site;
    View view;
    QPointF centre;
    QSizeF size;
    bool labelLeft; // the label stands beside the figure on the viewer's left
};

// Seen from the front, the person's left is on the viewer's right; from the back, on the left.
constexpr std::array<Zone, 8> kZones{{
    {QT_TRANSLATE_NOOP("SiteMap", "Upper arm right"), View::Front, {22, 48}, {10, 22}, true},
    {QT_TRANSLATE_NOOP("SiteMap", "Abdomen right"), View::Front, {42, 76}, {14, 16}, true},
    {QT_TRANSLATE_NOOP("SiteMap", "Thigh right"), View::Front, {40, 136}, {14, 28}, true},
    {QT_TRANSLATE_NOOP("SiteMap", "Upper arm left"), View::Front, {78, 48}, {10, 22}, false},
    {QT_TRANSLATE_NOOP("SiteMap", "Abdomen left"), View::Front, {58, 76}, {14, 16}, false},
    {QT_TRANSLATE_NOOP("SiteMap", "Thigh left"), View::Front, {60, 136}, {14, 28}, false},
    // Between the front's labels of the abdomen and the thigh, which share the space between the figures.
    {QT_TRANSLATE_NOOP("SiteMap", "Buttock left"), View::Back, {41, 106}, {16, 16}, true},
    {QT_TRANSLATE_NOOP("SiteMap", "Buttock right"), View::Back, {59, 106}, {16, 16}, false},
}};

// ColourForDays takes the first band whose upTo is not below the days, so the bands must stay in
// rising order: 6 days gives the second band, 7 the third.
struct Band {
    int upTo; // days, included
    QColor colour;
    const char* legend;
};
constexpr int kNoLimit = 1 << 30;
const std::array<Band, 4> kBands{{
    {2, QColor(215, 48, 39), QT_TRANSLATE_NOOP("SiteMap", "0-2 days")},
    {6, QColor(252, 141, 89), QT_TRANSLATE_NOOP("SiteMap", "3-6 days")},
    {13, QColor(254, 224, 139), QT_TRANSLATE_NOOP("SiteMap", "7-13 days")},
    {kNoLimit, QColor(145, 207, 96), QT_TRANSLATE_NOOP("SiteMap", "14 days or more")},
}};
const QColor kNeverColour(210, 210, 210);

// The zone's label: the site's name in the language the program speaks. The
// diary's own names, which the zones are found by, stay as they are stored.
QString Label(const Zone& zone) {
    return QCoreApplication::translate("SiteMap", zone.site);
}

// The parts overlap, as the neck does with head and trunk. simplified() merges them into one
// outline; without it their edges would cross inside the body, and the path's default odd-even
// fill would leave the overlaps empty.
QPainterPath BodyOutline() {
    QPainterPath body;
    body.addEllipse(QPointF(50, 14), 11, 12);
    body.addRoundedRect(QRectF(45, 24, 10, 8), 2, 2);
    body.addRoundedRect(QRectF(30, 30, 40, 72), 10, 10);
    body.addRoundedRect(QRectF(16, 33, 12, 66), 6, 6);
    body.addRoundedRect(QRectF(72, 33, 12, 66), 6, 6);
    body.addRoundedRect(QRectF(31, 96, 18, 98), 7, 7);
    body.addRoundedRect(QRectF(51, 96, 18, 98), 7, 7);
    return body.simplified();
}

// Where the two figures stand in an area: a column of labels on the left, the
// front, a column between (the front's labels of the person's left side and the
// back's of the left buttock, at heights that do not meet), the back and a
// column on the right; the legend takes the bottom lines.
constexpr int kLegendLines = 3;
struct Placement {
    double line = 0;
    double labelWidth = 0;
    double scale = 1;
    double figureWidth = 100;
    QRectF area;

    // The label width must be final before the scale is worked out, since three label columns are
    // taken off the width first.
    explicit Placement(const QRectF& in, const QFont& font) : area(in) {
        const QFontMetricsF metrics(font);
        line = metrics.height();
        // The longest of the texts under a name, in whatever language.
        labelWidth = std::max(metrics.horizontalAdvance(SiteMap::DaysText(120)),
                              metrics.horizontalAdvance(SiteMap::DaysText(std::nullopt)));
        for (const ::Zone& zone : kZones) {
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Label(zone)));
        }
        labelWidth += 4;
        // Four and a half lines are kept from the height: one for the titles, three for the legend
        // and a half to spare. In an area of 500 by 300 with lines of 16 and a labelWidth of 80,
        // the height left is 228 and the width per figure 124, so the scale is the smaller of 1.14
        // and 1.24.
        const double height = area.height() - line * (kLegendLines + 1.5);
        const double width = (area.width() - 3 * (labelWidth + 4)) / 2;
        // The floor keeps the scale positive when the area is too small for the texts; a negative
        // one would turn the figure over.
        scale = std::max(0.1, std::min(height / 200.0, width / 100.0));
        figureWidth = 100 * scale;
    }
    // The figures are set from the outer edges inwards, so when the height limits the scale, the
    // spare width falls between them.
    double Centre(View view) const {
        const double inset = labelWidth + 4 + figureWidth / 2;
        return view == View::Front ? area.left() + inset : area.right() - inset;
    }
    // Qt applies the later call to a point first: it is scaled, then moved. With the two calls
    // swapped, the offset would be scaled too.
    QTransform Figure(View view) const {
        QTransform place;
        place.translate(Centre(view) - figureWidth / 2, area.top() + line);
        place.scale(scale, scale);
        return place;
    }
    // The table holds centres while QRectF wants a top left corner: the right upper arm, centre
    // 22, 48 and size 10 by 22, starts at 17, 37. The type is written ::Zone here because this
    // method hides its name inside the struct.
    QRectF Zone(const ::Zone& zone) const {
        return Figure(zone.view).mapRect(
            QRectF(zone.centre - QPointF(zone.size.width() / 2, zone.size.height() / 2), zone.size));
    }
};

// Names are compared without regard to case or outer spaces, so " Thigh LEFT " finds "Thigh left".
// Both sides of a comparison must go through this.
QString Key(const QString& name) {
    return name.trimmed().toCaseFolded();
}

} // namespace

// An opaque widget gets no background from Qt, so paintEvent has to fill the whole rectangle
// itself. The empty SetSites enters the zones as never used, so that there is something to paint
// before the first figures arrive.
SiteMap::SiteMap(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetSites({}, Today());
}

// Built once, on the first call, in the order of the zone table, and untranslated. The reference
// stays good for later calls.
const QStringList& SiteMap::MapSites() {
    static const QStringList names = [] {
        QStringList all;
        for (const Zone& zone : kZones) {
            all.append(QLatin1String(zone.site));
        }
        return all;
    }();
    return names;
}

// The reports window uses this to split the sites: those without a zone go to the chart of other
// sites.
bool SiteMap::OnMap(const std::string& name) {
    const QString key = Key(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    for (const QString& site : MapSites()) {
        if (Key(site) == key) {
            return true;
        }
    }
    return false;
}

QColor SiteMap::ColourForDays(std::optional<int> days) {
    if (!days) {
        return kNeverColour;
    }
    for (const Band& band : kBands) {
        if (*days <= band.upTo) {
            return band.colour;
        }
    }
    // Reached just for a count above kNoLimit, which belongs to the last band as well.
    return kBands.back().colour;
}

QString SiteMap::DaysText(std::optional<int> days, bool countedToToday) {
    if (!days) {
        return QCoreApplication::translate("SiteMap", "never used");
    }
    // Zero days means today only when the count runs to today; for a period that ended earlier it
    // reads as 0 days ago.
    if (*days <= 0 && countedToToday) {
        return QCoreApplication::translate("SiteMap", "today");
    }
    const int ago = std::max(*days, 0);
    return QCoreApplication::translate("SiteMap", "%n days ago", nullptr, ago);
}

// A period ending after today is counted to today. The window passes this day both to the
// computing of the figures and to SetSites, so the caption names the day the counts refer to.
CalendarDay SiteMap::CountedTo(const Period& period, CalendarDay today) {
    return std::min(period.last, today);
}

QString SiteMap::CountCaption() const {
    return QCoreApplication::translate("SiteMap", "Days since last use, counted to %1")
        .arg(ShownDay(countedTo));
}

void SiteMap::SetSites(const std::vector<SiteUse>& sites, CalendarDay countedToDay) {
    countedTo = countedToDay;
    daysSince.clear();
    for (const QString& site : MapSites()) {
        // Starting again from no value keeps a site that is missing from the new list from showing
        // its earlier days.
        daysSince.insert(Key(site), std::nullopt);
    }
    for (const SiteUse& use : sites) {
        const QString key = Key(QString::fromUtf8(use.name.data(), static_cast<qsizetype>(use.name.size())));
        // Sites without a zone are passed over; the index operator would otherwise add them to the
        // map. Of two entries with the same key, the later one stands.
        if (daysSince.contains(key)) {
            daysSince[key] = use.daysSinceLastUse;
        }
    }
    // The drawing says nothing to a screen reader, so the caption and the text of the zones are
    // also given as one description.
    QStringList description{CountCaption()};
    for (const QString& site : MapSites()) {
        description.append(QCoreApplication::translate("SiteMap", site.toUtf8().constData()) +
                           QStringLiteral(": ") + ZoneText(site));
    }
    setAccessibleDescription(description.join(QStringLiteral("; ")));
    update();
}

// A name without a zone gives an invalid colour, unlike a zone never used, which gives the grey.
QColor SiteMap::ZoneColour(const QString& site) const {
    const auto found = daysSince.constFind(Key(site));
    return found == daysSince.cend() ? QColor() : ColourForDays(*found);
}

QString SiteMap::ZoneText(const QString& site) const {
    const auto found = daysSince.constFind(Key(site));
    return found == daysSince.cend() ? QString() : DaysText(*found, countedTo == Today());
}

QFont SiteMap::MapFont() const {
    QFont smaller = font();
    smaller.setPointSizeF(smaller.pointSizeF() * 0.85);
    return smaller;
}

// Uses the font and layout of Paint, so the rectangle matches the drawn zone when the area is the
// same. An unknown name gives an empty rectangle.
QRectF SiteMap::ZoneRect(const QString& site, const QRectF& area) const {
    const Placement place(area, MapFont());
    for (const Zone& zone : kZones) {
        if (Key(QLatin1String(zone.site)) == Key(site)) {
            return place.Zone(zone);
        }
    }
    return {};
}

void SiteMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    Paint(painter, rect());
}

// Draws into the area given rather than the widget's own rectangle, and puts the painter's state
// back at the end.
void SiteMap::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = MapFont();
    painter.setFont(font);
    const Placement place(area, font);
    const double line = place.line;
    const double figureWidth = place.figureWidth;
    const QPainterPath body = BodyOutline();
    const QPen outline(QColor(90, 90, 90), 1.2);
    const QPen text(palette().color(QPalette::WindowText));

    for (const View view : {View::Front, View::Back}) {
        const double centre = place.Centre(view);
        painter.setPen(outline);
        painter.setBrush(QColor(245, 240, 235));
        painter.drawPath(place.Figure(view).map(body));
        painter.setPen(text);
        painter.drawText(QRectF(centre - figureWidth, area.top(), figureWidth * 2, line), Qt::AlignCenter,
                         //: The body seen from the front and from the back.
                         view == View::Front ? QCoreApplication::translate("SiteMap", "Front")
                                             : QCoreApplication::translate("SiteMap", "Back"));
        for (const Zone& zone : kZones) {
            if (zone.view != view) {
                continue;
            }
            const QString name = QLatin1String(zone.site);
            const QRectF shape = place.Zone(zone);
            painter.setPen(outline);
            painter.setBrush(ZoneColour(name));
            painter.drawEllipse(shape);
            // The name and the days beside the figure, joined to the zone by a line.
            const double labelWidth = place.labelWidth;
            // The labels start 2 units outside the figure, not at the zone, so those on one side
            // line up; the joining line spans the gap.
            const double edge = zone.labelLeft ? centre - figureWidth / 2 - 2 : centre + figureWidth / 2 + 2;
            const QRectF label(zone.labelLeft ? edge - labelWidth : edge, shape.center().y() - line,
                               labelWidth, line * 2);
            painter.setPen(QPen(QColor(120, 120, 120), 0.8));
            painter.drawLine(QPointF(zone.labelLeft ? shape.left() : shape.right(), shape.center().y()),
                             QPointF(edge, shape.center().y()));
            painter.setPen(text);
            const QTextOption align((zone.labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            painter.drawText(label, Label(zone) + QLatin1Char('\n') + ZoneText(name), align);
        }
    }

    // Legend: a swatch and its days for each colour, and the grey of unused sites, three a line.
    std::vector<std::pair<QColor, QString>> entries;
    for (const Band& band : kBands) {
        entries.emplace_back(band.colour, QCoreApplication::translate("SiteMap", band.legend));
    }
    entries.emplace_back(kNeverColour, QCoreApplication::translate("SiteMap", "never used"));
    const double legendTop = area.bottom() - line * kLegendLines;
    constexpr int kColumns = 3;
    const double column = area.width() / kColumns;
    painter.setPen(text);
    painter.drawText(QRectF(area.left(), legendTop - line * 0.2, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, CountCaption() + QLatin1Char(':'));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double x = area.left() + column * static_cast<double>(i % kColumns);
        // Caption and rows are raised by a fifth of a line to keep the last row off the bottom
        // edge. With five entries, index 4 lands in the second column of the second row, which
        // fills the three lines kept for the legend; a third row would not fit.
        const double y = legendTop + line * (1 + static_cast<double>(i / kColumns)) - line * 0.2;
        const QRectF swatch(x + 2, y + line * 0.2, line * 0.9, line * 0.6);
        painter.setPen(outline);
        painter.setBrush(entries[i].first);
        painter.drawRect(swatch);
        painter.setPen(text);
        painter.drawText(QRectF(swatch.right() + 4, y, column - line, line), Qt::AlignLeft | Qt::AlignVCenter,
                         entries[i].second);
    }
    painter.restore();
}
