#include "report_list.h"

#include "dialog_units.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

ReportModel::ReportModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportModel::InsertColumn(int index, const Column& column) {
    index = std::clamp(index, 0, static_cast<int>(columns.size()));
    beginInsertColumns({}, index, index);
    columns.insert(columns.begin() + index, column);
    endInsertColumns();
}

void ReportModel::DeleteAllItems() {
    if (!batching) {
        beginResetModel();
    }
    bytes.clear();
    rowStart.clear();
    rowData.clear();
    if (!batching) {
        endResetModel();
    }
}

void ReportModel::Reserve(std::size_t rows, std::size_t textBytes) {
    rowStart.reserve(rowStart.size() + rows);
    rowData.reserve(rowData.size() + rows);
    bytes.reserve(bytes.size() + textBytes + rows * columns.size() * sizeof(std::uint32_t));
}

void ReportModel::InsertItemAtTop(std::span<const std::string_view> cells, std::int64_t data) {
    if (!batching) {
        beginInsertRows({}, 0, 0);
    }
    rowStart.push_back(bytes.size());
    rowData.push_back(data);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const std::string_view cell = column < cells.size() ? cells[column] : std::string_view();
        const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(cell.size(), UINT32_MAX));
        const auto* lengthBytes = reinterpret_cast<const char*>(&length);
        bytes.insert(bytes.end(), lengthBytes, lengthBytes + sizeof length);
        // Appended, not resized then overwritten: the list is filled once per
        // row and a million rows should not pay for zeroing first.
        bytes.insert(bytes.end(), cell.data(), cell.data() + length);
    }
    if (!batching) {
        endInsertRows();
    }
}

void ReportModel::BeginBatch() {
    if (!batching) {
        beginResetModel();
        batching = true;
    }
}

void ReportModel::EndBatch() {
    if (batching) {
        batching = false;
        endResetModel();
    }
}

std::string_view ReportModel::Cell(int row, int column) const {
    // Shown rows are the stored ones reversed: the last inserted is on top.
    const std::size_t stored = rowStart.size() - 1 - static_cast<std::size_t>(row);
    std::size_t at = rowStart[stored];
    // A column added after the row was stored has no cell in it.
    const std::size_t end = stored + 1 < rowStart.size() ? rowStart[stored + 1] : bytes.size();
    for (int skipped = 0; at < end; ++skipped) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + at, sizeof length);
        if (skipped == column) {
            return {bytes.data() + at + sizeof length, length};
        }
        at += sizeof length + length;
    }
    return {};
}

QString ReportModel::ItemText(int row, int column) const {
    if (row < 0 || row >= ItemCount() || column < 0 || column >= columnCount()) {
        return {};
    }
    const std::string_view cell = Cell(row, column);
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

std::int64_t ReportModel::ItemData(int row) const {
    if (row < 0 || row >= ItemCount()) {
        return 0;
    }
    return rowData[rowData.size() - 1 - static_cast<std::size_t>(row)];
}

QString ReportModel::TabSeparatedText() const {
    QString text;
    QStringList cells;
    for (const Column& column : columns) {
        cells.append(column.heading);
    }
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row = 0; row < ItemCount(); ++row) {
        cells.clear();
        for (int column = 0; column < columnCount(); ++column) {
            // A tab or line break inside a cell would split it.
            cells.append(ItemText(row, column)
                             .replace(QLatin1Char('\t'), QLatin1Char(' '))
                             .replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ItemCount();
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ItemText(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(columns[static_cast<std::size_t>(index.column())].alignment |
                                   Qt::AlignVCenter);
    }
    return {};
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return columns[static_cast<std::size_t>(section)].heading;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(columns[static_cast<std::size_t>(section)].alignment | Qt::AlignVCenter);
    }
    return {};
}

int ScaledColumnWidth(int width, const QSize& baseUnits) {
    constexpr int kClassicBaseWidth = 6;
    return std::max(width, width * baseUnits.width() / kClassicBaseWidth);
}

namespace {

// A cell of a report list painted the way QStyledItemDelegate paints a text-only
// cell, with its text laid out once: the default lays it out for the cell's size,
// again to elide it and again to draw it, and painting a screenful of cells is a
// good part of opening the main window. What this does not cover (another model,
// a style sheet, wrapped or multi-line text) is left to the default.
class ReportItemDelegate : public QStyledItemDelegate {
  public:
    explicit ReportItemDelegate(ReportList* list)
        : QStyledItemDelegate(list), reportList(list), reportModel(list->Model()) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    // The cell's text when this delegate paints it as the default would; nullopt otherwise.
    std::optional<QString> PlainText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The cell's option as QStyledItemDelegate::initStyleOption completes it for
    // text only: the model has no font, colour, icon, check or size of its own.
    QStyleOptionViewItem TextOption(const QStyleOptionViewItem& option, const QModelIndex& index,
                                    const QString& text) const;

    // The room a wrapped cell's text has: its column less the margins; 0 when the list does not wrap.
    int WrapWidth(const QModelIndex& index, int margin) const;

    const ReportList* reportList;
    const ReportModel* reportModel;
    // What extraHeightStyle adds to the height of a line of text in extraHeightFont.
    mutable QFont extraHeightFont;
    mutable const QStyle* extraHeightStyle = nullptr;
    mutable int extraHeight = -1;
};

QStyle* StyleOf(const QStyleOptionViewItem& option) {
    return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

bool HasLineBreak(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

// The width and height of text on one unbounded line.
QSizeF LaidOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max());
    layout.endLayout();
    return {line.naturalTextWidth(), line.height()};
}

// The text with a line break for every space where a line of at most width ends.
// Only spaces break it: the line breaking of QTextLayout would also split
// "mmol/L" after its slash.
QString BrokenAtSpaces(const QString& text, const QFontMetrics& metrics, int width) {
    QString broken = text;
    qsizetype lineStart = 0;
    qsizetype lastSpace = -1;
    for (qsizetype at = 0; at <= broken.size(); ++at) {
        if (at < broken.size() && broken[at] != QLatin1Char(' ')) {
            continue;
        }
        if (lastSpace >= lineStart &&
            metrics.horizontalAdvance(broken.mid(lineStart, at - lineStart)) > width) {
            broken[lastSpace] = QChar::LineSeparator;
            lineStart = lastSpace + 1;
        }
        lastSpace = at;
    }
    return broken;
}

// Lays out text whose lines end at its line breaks, aligned within width; returns its height.
qreal LayOutLines(QTextLayout& layout, int width) {
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int ReportItemDelegate::WrapWidth(const QModelIndex& index, int margin) const {
    return reportList->WrapsText() ? std::max(1, reportList->columnWidth(index.column()) - 2 * margin) : 0;
}

std::optional<QString> ReportItemDelegate::PlainText(const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const {
    if (index.model() != reportModel || (option.features & QStyleOptionViewItem::WrapText) ||
        StyleOf(option)->inherits("QStyleSheetStyle")) {
        return std::nullopt;
    }
    QString text = reportModel->ItemText(index.row(), index.column());
    if (HasLineBreak(text)) {
        return std::nullopt;
    }
    return text;
}

QStyleOptionViewItem ReportItemDelegate::TextOption(const QStyleOptionViewItem& option,
                                                    const QModelIndex& index, const QString& text) const {
    QStyleOptionViewItem textOption = option;
    textOption.index = index;
    textOption.features |= QStyleOptionViewItem::HasDisplay;
    textOption.text = text;
    textOption.displayAlignment =
        reportModel->Columns()[static_cast<std::size_t>(index.column())].alignment | Qt::AlignVCenter;
    return textOption;
}

void ReportItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const std::optional<QString> text = PlainText(option, index);
    if (!text) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyleOptionViewItem cell = TextOption(option, index, *text);
    const QWidget* widget = cell.widget;
    QStyle* style = StyleOf(cell);

    painter->save();
    painter->setClipRect(cell.rect);
    // Background and selection as the style draws them.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);

    if (!text->isEmpty()) {
        QPalette::ColorGroup group =
            (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        painter->setPen(cell.palette.color(
            group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
        QTextOption layoutOption;
        layoutOption.setWrapMode(QTextOption::ManualWrap);
        layoutOption.setTextDirection(cell.direction);
        layoutOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        QTextLayout layout(*text, cell.font);
        layout.setTextOption(layoutOption);
        const auto layOut = [&] {
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(textRect.width());
            layout.endLayout();
            return line;
        };
        const QTextLine line = layOut();
        // Where the line stands as laid out in full; a shortened text is drawn there too.
        const QRect layoutRect = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                                     layout.boundingRect().size().toSize(), textRect);
        if (line.naturalTextWidth() <= textRect.width()) {
            layout.draw(painter, QPointF(textRect.x(), layoutRect.top()));
        } else if (WrapWidth(index, margin) > 0) {
            // Over as many lines as it takes, the block placed as the one line would be.
            layout.setText(BrokenAtSpaces(*text, cell.fontMetrics, textRect.width()));
            const qreal height = LayOutLines(layout, textRect.width());
            const QRect block = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                                    QSize(textRect.width(), qCeil(height)), textRect);
            layout.draw(painter, QPointF(textRect.x(), block.top()));
        } else {
            layout.setText(cell.fontMetrics.elidedText(*text, cell.textElideMode, textRect.width()));
            layOut();
            layout.draw(painter, QPointF(textRect.x(), layoutRect.top()));
        }
    }

    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group =
            (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = cell.palette.color(
            group, (cell.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QSize ReportItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const std::optional<QString> text = PlainText(option, index);
    if (!text) {
        return QStyledItemDelegate::sizeHint(option, index);
    }
    QStyle* style = StyleOf(option);
    // What the style adds to a line of text, asked once per font and style.
    if (extraHeight < 0 || extraHeightFont != option.font || extraHeightStyle != style) {
        QStyleOptionViewItem line = TextOption(option, index, QStringLiteral("0"));
        extraHeight = style->sizeFromContents(QStyle::CT_ItemViewItem, &line, {}, option.widget).height() -
                      qCeil(LaidOut(line.text, option.font).height());
        extraHeightFont = option.font;
        extraHeightStyle = style;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
    // Laid out as the style measures it, so that a tab or a character from another font counts.
    const QSizeF size = LaidOut(*text, option.font);
    qreal height = size.height();
    if (const int room = WrapWidth(index, margin); room > 0 && size.width() > room) {
        QTextLayout layout(BrokenAtSpaces(*text, QFontMetrics(option.font), room), option.font);
        height = LayOutLines(layout, room);
    }
    return {qCeil(size.width()) + 2 * margin, qCeil(height) + extraHeight};
}

} // namespace

ReportList::ReportList(QWidget* parent) : QTreeView(parent), reportModel(new ReportModel(this)) {
    setModel(reportModel);
    setItemDelegate(new ReportItemDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ReportList::InsertColumn(int index, const QString& heading, int width, Qt::Alignment alignment) {
    const int scaled = ScaledColumnWidth(width, DialogBaseUnits(font()));
    reportModel->InsertColumn(index, {heading, scaled, alignment});
    header()->resizeSection(index, scaled);
}

void ReportList::FitColumnsToContents() {
    naturalWidths.clear();
    for (int column = 0; column < reportModel->columnCount(); ++column) {
        const int designed = reportModel->Columns()[static_cast<std::size_t>(column)].width;
        naturalWidths.push_back(
            std::max({designed, header()->sectionSizeHint(column), sizeHintForColumn(column)}));
    }
    if (wrapsText) {
        FitColumnsToWidth();
        return;
    }
    for (int column = 0; column < reportModel->columnCount(); ++column) {
        header()->resizeSection(column, naturalWidths[static_cast<std::size_t>(column)]);
    }
}

void ReportList::SetWrapsText(bool wraps) {
    wrapsText = wraps;
    // Rows of wrapped cells are as tall as their longest text.
    setUniformRowHeights(!wraps);
    FitColumnsToContents();
}

// Each column as wide as its longest text when all fit. Otherwise the column that
// wraps the fewest rows when it alone gives up the width does so; when none can
// alone, all give up width in proportion to what they can spare, down to their
// longest word or heading. The texts wrap at spaces (BrokenAtSpaces).
void ReportList::FitColumnsToWidth() {
    const int count = static_cast<int>(naturalWidths.size());
    std::vector<int> widths = naturalWidths;
    int total = 0;
    for (const int width : widths) {
        total += width;
    }
    const int excess = total - viewport()->width();
    if (excess > 0 && count > 0) {
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        std::vector<int> spare(widths.size());
        std::vector<int> wrapped(widths.size(), 0);
        int spareTotal = 0;
        for (int column = 0; column < count; ++column) {
            const auto at = static_cast<std::size_t>(column);
            int least = header()->sectionSizeHint(column);
            for (int row = 0; row < reportModel->ItemCount(); ++row) {
                const QString text = reportModel->ItemText(row, column);
                for (const QString& word : text.split(QLatin1Char(' '))) {
                    least = std::max(least, fontMetrics().horizontalAdvance(word) + 2 * margin + 1);
                }
                wrapped[at] += fontMetrics().horizontalAdvance(text) + 2 * margin > widths[at] - excess;
            }
            spare[at] = std::max(0, widths[at] - least);
            spareTotal += spare[at];
        }
        std::optional<std::size_t> alone;
        for (std::size_t at = 0; at < widths.size(); ++at) {
            // Of two that wrap as many rows, the one with more to spare.
            if (spare[at] >= excess && (!alone || wrapped[at] < wrapped[*alone] ||
                                        (wrapped[at] == wrapped[*alone] && spare[at] > spare[*alone]))) {
                alone = at;
            }
        }
        if (alone) {
            widths[*alone] -= excess;
        } else {
            const int cut = std::min(excess, spareTotal);
            int given = 0;
            for (int column = 0; column < count && spareTotal > 0; ++column) {
                const auto at = static_cast<std::size_t>(column);
                // The last column takes what rounding left, so the columns end at the edge.
                const int share = column == count - 1
                                      ? cut - given
                                      : static_cast<int>(static_cast<qint64>(cut) * spare[at] / spareTotal);
                widths[at] -= share;
                given += share;
            }
        }
    }
    for (int column = 0; column < count; ++column) {
        header()->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
    // The rows' heights follow the new widths.
    scheduleDelayedItemsLayout();
}

void ReportList::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    if (wrapsText && !naturalWidths.empty()) {
        FitColumnsToWidth();
    }
}

int ReportList::SelectedRow() const {
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReportList::CopyWhole() const {
    QGuiApplication::clipboard()->setText(reportModel->TabSeparatedText());
}

void ReportList::keyPressEvent(QKeyEvent* event) {
    if (copiesWhole && event->matches(QKeySequence::Copy)) {
        CopyWhole();
        event->accept();
        return;
    }
    // Enter on a row opens it; it must not also press the dialog's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit activated(currentIndex());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}
