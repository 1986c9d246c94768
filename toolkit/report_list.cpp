#include "report_list.h"

#include "dialog_units.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <cstring>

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

ReportList::ReportList(QWidget* parent) : QTreeView(parent), reportModel(new ReportModel(this)) {
    setModel(reportModel);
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
    for (int column = 0; column < reportModel->columnCount(); ++column) {
        const int designed = reportModel->Columns()[static_cast<std::size_t>(column)].width;
        header()->resizeSection(
            column, std::max({designed, header()->sectionSizeHint(column), sizeHintForColumn(column)}));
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
