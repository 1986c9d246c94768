#pragma once

#include <QAbstractTableModel>
#include <QTreeView>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Rows of a report list kept as UTF-8 bytes and turned into text only when
// shown, so a list of a million rows fills in about the time it takes to read them.
// Rows inserted at the top are stored in arrival order and shown reversed.
class ReportModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Column {
        QString heading;
        int width = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    explicit ReportModel(QObject* parent = nullptr);

    void InsertColumn(int index, const Column& column);
    const std::vector<Column>& Columns() const { return columns; }

    void DeleteAllItems();
    // Adds a row above all others; missing cells are empty. data stays with the
    // row unseen, for telling apart rows whose texts are alike.
    void InsertItemAtTop(std::span<const std::string_view> cells, std::int64_t data = 0);
    // Room for rows more rows holding about textBytes of text, so a long fill
    // does not copy what it has stored each time the storage grows.
    void Reserve(std::size_t rows, std::size_t textBytes);
    // Between these two the view is told once, not once per row.
    void BeginBatch();
    void EndBatch();

    int ItemCount() const { return static_cast<int>(rowStart.size()); }
    QString ItemText(int row, int column) const;
    // The data the row was inserted with; 0 for a row that is not there.
    std::int64_t ItemData(int row) const;
    // The headings, then every row as shown, cells separated by tabs, each line ended by "\n":
    // what a spreadsheet or a mail takes as a table.
    QString TabSeparatedText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::string_view Cell(int row, int column) const;

    std::vector<Column> columns;
    std::vector<char> bytes;           // per cell: 4-byte length, then the text
    std::vector<std::size_t> rowStart; // in arrival order
    std::vector<std::int64_t> rowData; // in arrival order
    bool batching = false;
};

int ScaledColumnWidth(int width, const QSize& baseUnits);

// Report-style list: headings, single selection of whole rows, no sorting.
// Double-click and Enter on a row both emit activated.
class ReportList : public QTreeView {
    Q_OBJECT
  public:
    explicit ReportList(QWidget* parent = nullptr);
    ReportModel* Model() const { return reportModel; }
    // Widths are pixels for a dialog font of base width 6 and grow with the
    // font in use, so the columns fit what they were sized for.
    void InsertColumn(int index, const QString& heading, int width, Qt::Alignment alignment);
    // Each column as wide as inserted, or wider where its heading or a cell of
    // the rows it holds needs it, so nothing shows cut short; for short lists.
    // In a list that wraps, no wider than the list when the texts can wrap to fit.
    void FitColumnsToContents();
    // Whether cells too long for the list's width wrap over more lines, the
    // columns kept within the width (FitColumnsToContents) as the list resizes,
    // instead of the list scrolling sideways; for short lists of long texts.
    void SetWrapsText(bool wraps);
    bool WrapsText() const { return wrapsText; }
    // Row of the current selection, or -1.
    int SelectedRow() const;
    // Whether Ctrl+C copies the whole list (TabSeparatedText) rather than the current cell.
    void SetCopiesWhole(bool whole) { copiesWhole = whole; }
    void CopyWhole() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitColumnsToWidth();

    ReportModel* reportModel;
    bool copiesWhole = false;
    bool wrapsText = false;
    // What FitColumnsToContents found each column needs on one line.
    std::vector<int> naturalWidths;
};
