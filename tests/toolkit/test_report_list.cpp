// The report list: columns, rows inserted at the top, batches, cell texts, how
// a row is opened, and how its cells are painted and sized.
#include "dialog_units.h"
#include "report_list.h"
#include "toolkit_fixture.h"
#include "window_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

namespace {
using namespace std::string_view_literals;

// New rows go in at row 0, so calls in the order first, second, third leave third in row 0 and
// first in row 2. The tests' row numbers therefore count back from the last call. The views in
// cells have to stay valid until the insertion returns.
void AddRow(ReportModel& model, std::initializer_list<std::string_view> cells) {
    const std::vector<std::string_view> row(cells);
    model.InsertItemAtTop(row);
}

// Reads a column from top to bottom through data() with the display role, the way a view asks for
// it, rather than through ItemText(). A cell the row was never given appears as an empty string,
// so the result has one entry per row.
QStringList Column(const ReportModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
    }
    return texts;
}

void ThreeColumns(ReportModel& model) {
    model.InsertColumn(0, {QStringLiteral("Date"), 80, Qt::AlignLeft});
    model.InsertColumn(1, {QStringLiteral("SMBG"), 40, Qt::AlignRight});
    model.InsertColumn(2, {QStringLiteral("Notes"), 120, Qt::AlignHCenter});
}

// The two columns of a list of statistics, whose texts wrap.
void FigureAndValueColumns(ReportList& list) {
    list.InsertColumn(0, QStringLiteral("Figure"), 60, Qt::AlignLeft);
    list.InsertColumn(1, QStringLiteral("Value"), 60, Qt::AlignLeft);
    list.SetWrapsText(true);
}

// What a column needs for its longest text on one line.
int OneLineWidth(const ReportList& list, int column) {
    // Goes through the base class because sizeHintForColumn is public in QAbstractItemView but
    // protected in QTreeView. The call is virtual, so the list's own override still runs.
    return static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column);
}

// A list whose cells' options can be asked for, as the view hands them to its delegate.
class OptionList : public ReportList {
  public:
    using ReportList::initViewItemOption;
};

// Rows as the entry list shows them: a date, a right-aligned number, a note too
// long for its column, a note of two lines, a centred cell and empty cells, in
// columns that cut some short. Shown from the last added: the long note and
// number are in row 2.
void FillForPainting(ReportList& list) {
    list.InsertColumn(0, QStringLiteral("Date"), 50, Qt::AlignLeft);
    list.InsertColumn(1, QStringLiteral("SMBG"), 25, Qt::AlignRight);
    list.InsertColumn(2, QStringLiteral("Notes"), 60, Qt::AlignLeft);
    list.InsertColumn(3, QStringLiteral("Kind"), 30, Qt::AlignHCenter);
    // The insertions reverse the order: row 0 is the complete short row of 07/03, row 1 has just a
    // note, row 2 the texts too long for their columns, and row 3 the note with a line break.
    ReportModel& model = *list.Model();
    AddRow(model, {"06/03/2024 21:10", "5.4", "before bed\nslept well", "B"});
    AddRow(model, {"06/03/2024 12:05", "123456789012", "long walk in the afternoon, then coffee", "Lunch"});
    AddRow(model, {"", "", "Übelkeit, Blutzucker µ ≥ 10", ""});
    AddRow(model, {"07/03/2024 07:30", "11.0", "ok", "A"});
    list.resize(260, 120);
}

// Where two pictures differ: how many pixels and the largest step in one channel.
QString Difference(const QImage& left, const QImage& right) {
    // Pictures of unequal size can't be compared pixel by pixel: the loops run over the left one
    // and would read outside a smaller right one.
    if (left.size() != right.size()) {
        return QStringLiteral("sizes differ");
    }
    int pixels = 0;
    int largest = 0;
    // Starts as a null rectangle, so uniting it with the first differing pixel gives just that
    // pixel, and later ones stretch it. Differences at (3, 4) and (10, 6) are reported as (3, 4)
    // 8x3. If nothing differs it stays null and reports a size of 0x0.
    QRect where;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y);
            const QRgb b = right.pixel(x, y);
            if (a != b) {
                ++pixels;
                where |= QRect(x, y, 1, 1);
                // Takes the greatest step of a single channel, not the sum over the channels: a
                // pixel off by 10 in red and 30 in blue counts as 30. Alpha is compared as well.
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
    }
    return QStringLiteral("%1 pixels differ by up to %2 within (%3, %4) %5x%6")
        .arg(pixels)
        .arg(largest)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

// The form dialog shown and active, its list with one column ready for rows.
ReportList* ShownList(CDialog& dialog) {
    // Create() returns 0 on success. A failure is passed on as nullptr because QVERIFY leaves the
    // function with a plain return and so can't be used in one that returns a value. Callers have
    // to check the pointer before they touch the list, and may use it just as long as the dialog
    // exists.
    if (dialog.Create() != 0 || !ShowActive(&dialog)) {
        return nullptr;
    }
    auto* list = dialog.ControlAs<ReportList>(kEntryList);
    list->InsertColumn(0, QStringLiteral("Entry"), 60, Qt::AlignLeft);
    return list;
}
} // namespace

// QTest runs the private slots as test functions; a slot whose name ends in _data supplies the
// rows for the slot named without that ending. The tests build their own models, lists and
// dialogs, so they don't depend on the order they run in. The clipboard is the one thing here that
// outlives a test function.
class ReportListTests : public QObject {
    Q_OBJECT

  private slots:
    void columnsHaveHeadingsWidthsAndAlignment() {
        ReportList list;
        list.InsertColumn(0, QStringLiteral("Date"), 80, Qt::AlignLeft);
        list.InsertColumn(1, QStringLiteral("Notes"), 120, Qt::AlignLeft);
        // Inserting at index 1, where Notes already stands, pushes Notes to column 2. Heading,
        // width and alignment have to move together, which is why the expected arrays below read
        // 80, 40, 120 and left, right, left.
        list.InsertColumn(1, QStringLiteral("SMBG"), 40, Qt::AlignRight);
        const ReportModel* model = list.Model();
        QCOMPARE(model->columnCount(), 3);
        const QStringList headings{"Date", "SMBG", "Notes"};
        const std::array widths{80, 40, 120};
        const std::array alignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
        // Widths are passed in dialog units, not pixels. The expected pixel width comes from
        // scaling them by the base units of the list's own font, so the test doesn't rely on a
        // particular font or screen.
        const QSize base = DialogBaseUnits(list.font());
        for (int column = 0; column < 3; ++column) {
            const auto at = static_cast<std::size_t>(column);
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), headings[column]);
            QCOMPARE(list.header()->sectionSize(column), ScaledColumnWidth(widths[at], base));
            // The model adds vertical centring to the horizontal alignment the column was given,
            // for headings here and for cells below.
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     alignments[at] | Qt::AlignVCenter);
        }
        AddRow(*list.Model(), {"1.1.2024", "5.4", "ok"});
        for (int column = 0; column < 3; ++column) {
            const QModelIndex index = model->index(0, column);
            QCOMPARE(model->data(index, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     alignments[static_cast<std::size_t>(column)] | Qt::AlignVCenter);
        }
        // Past the last column, and for the vertical header, the model answers with an invalid
        // QVariant rather than an empty string.
        QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::DisplayRole), QVariant());
        QCOMPARE(model->headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant());
    }

    void lastInsertedRowIsShownFirst_data() {
        QTest::addColumn<bool>("batch");
        QTest::newRow("one by one") << false;
        QTest::newRow("in a batch") << true;
    }

    void lastInsertedRowIsShownFirst() {
        QFETCH(bool, batch);
        ReportModel model;
        ThreeColumns(model);
        // The spies are attached after the columns are in place, so they count just the signals
        // that the rows cause.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy announced(&model, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        if (batch) {
            model.BeginBatch();
        }
        AddRow(model, {"first", "1"});
        AddRow(model, {"second", "2"});
        AddRow(model, {"third", "3"});
        if (batch) {
            // Inside a batch the model stays silent until EndBatch(); a reset for a row added here
            // would already make this count fail.
            QCOMPARE(resets.count(), 0);
            model.EndBatch();
        }
        QCOMPARE(model.ItemCount(), 3);
        QCOMPARE(Column(model, 0), (QStringList{"third", "second", "first"}));
        QCOMPARE(Column(model, 1), (QStringList{"3", "2", "1"}));
        // A batch tells the view once; single rows arrive one at a time, at the top.
        QCOMPARE(resets.count(), batch ? 1 : 0);
        QCOMPARE(announced.count(), batch ? 0 : 3);
        QCOMPARE(inserts.count(), batch ? 0 : 3);
        // The arguments of rowsInserted are parent, first and last. First and last both being 0
        // means one row, put at the top. In the batch case the spy is empty and the loop does
        // nothing.
        for (const QList<QVariant>& insert : inserts) {
            QCOMPARE(insert.at(1).toInt(), 0);
            QCOMPARE(insert.at(2).toInt(), 0);
        }
        // Rows added after the batch still go on top.
        AddRow(model, {"fourth"});
        QCOMPARE(Column(model, 0), (QStringList{"fourth", "third", "second", "first"}));
    }

    // A second BeginBatch() doesn't start a second batch, and clearing inside one adds no reset of
    // its own. The count is read after both EndBatch() calls, so the test leaves open which of the
    // two sends the reset.
    void nestedOrRepeatedBatchCallsResetOnce() {
        ReportModel model;
        ThreeColumns(model);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.BeginBatch();
        model.BeginBatch();
        model.DeleteAllItems();
        AddRow(model, {"a"});
        model.EndBatch();
        model.EndBatch();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.ItemCount(), 1);
    }

    // Rows alike in every shown cell stay told apart by their data, which
    // moves with the row as others are put on top and goes with a clearing.
    void rowDataStaysWithItsRow() {
        ReportModel model;
        ThreeColumns(model);
        const std::array<std::string_view, 2> same{"2024-01-01 07:30:00"sv, "x"sv};
        model.BeginBatch();
        // 41 goes in first and ends in row 2, pushed down by -7 and then by the row added after
        // the batch. This covers data moving both inside a batch and outside one.
        model.InsertItemAtTop(same, 41);
        model.InsertItemAtTop(same, -7);
        model.EndBatch();
        // 2 to the power of 40 needs more than 32 bits; cut down to 32 bits it would become 0, so
        // the comparison below shows that the full 64 bits are kept.
        model.InsertItemAtTop(same, std::int64_t{1} << 40);
        QCOMPARE(model.ItemText(0, 0), model.ItemText(2, 0));
        QCOMPARE(model.ItemData(0), std::int64_t{1} << 40);
        QCOMPARE(model.ItemData(1), std::int64_t(-7));
        QCOMPARE(model.ItemData(2), std::int64_t(41));
        // Rows outside the list, past the end or negative, give 0. A row added without data gives
        // 0 too, as checked below, so 0 alone doesn't tell a caller whether the row exists.
        QCOMPARE(model.ItemData(3), std::int64_t(0));
        QCOMPARE(model.ItemData(-1), std::int64_t(0));
        // This row moves the others down by one: 41 goes from row 2 to row 3, where the list had
        // just ended.
        AddRow(model, {"no data"});
        QCOMPARE(model.ItemData(0), std::int64_t(0));
        QCOMPARE(model.ItemData(3), std::int64_t(41));
        model.DeleteAllItems();
        // After a clearing, row 0 has to report the new 5 and not a value kept from an earlier row
        // in that place.
        model.InsertItemAtTop(same, 5);
        QCOMPARE(model.ItemCount(), 1);
        QCOMPARE(model.ItemData(0), std::int64_t(5));
    }

    void deleteAllItems() {
        ReportModel model;
        ThreeColumns(model);
        AddRow(model, {"a", "b", "c"});
        AddRow(model, {"d", "e", "f"});
        // Attached after the two rows, so that the one reset counted is the clearing's own.
        // Outside a batch DeleteAllItems() announces itself at once, and it leaves the columns as
        // they are.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.DeleteAllItems();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.ItemCount(), 0);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 3);
        AddRow(model, {"g", "h", "i"});
        QCOMPARE(model.ItemText(0, 2), QStringLiteral("i"));
    }

    void cellsComeBackExactly_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ASCII") << QByteArray("5.4");
        QTest::newRow("UTF-8") << QByteArray("Frühstück – 血糖 🩸");
        QTest::newRow("line breaks") << QByteArray("one\ntwo\r\nthree\n");
        QTest::newRow("tab and spaces") << QByteArray(" \t x \t ");
        // 70000 bytes is more than a 16-bit length can hold (65535), so this row fails if a cell's
        // length or position is kept in so few bits.
        QTest::newRow("long") << QByteArray(70000, 'x');
    }

    void cellsComeBackExactly() {
        QFETCH(QByteArray, bytes);
        ReportModel model;
        ThreeColumns(model);
        // The view takes its length from the byte array, not from a terminating zero, and points
        // into bytes, which lives until the test function ends.
        const std::string_view cell(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // The cell stands between two known neighbours here, and at both ends of the next row
        // around an empty cell. If the model misjudged where a text starts or stops, a neighbour
        // would come out wrong as well.
        AddRow(model, {"before", cell, "after"});
        AddRow(model, {cell, "", cell});
        QCOMPARE(model.ItemText(0, 0).toUtf8(), bytes);
        QCOMPARE(model.ItemText(0, 1), QString());
        QCOMPARE(model.ItemText(0, 2).toUtf8(), bytes);
        QCOMPARE(model.ItemText(1, 0), QStringLiteral("before"));
        QCOMPARE(model.ItemText(1, 1).toUtf8(), bytes);
        QCOMPARE(model.ItemText(1, 2), QStringLiteral("after"));
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString().toUtf8(), bytes);
    }

    void missingCellsAreEmptyAndExtraCellsDropped() {
        ReportModel model;
        ThreeColumns(model);
        AddRow(model, {"only"});
        AddRow(model, {"a", "b", "c", "not shown"});
        // A row without cells still counts as a row: it becomes row 0 and shows three empty texts,
        // above "a" in row 1 and "only" in row 2.
        AddRow(model, {});
        QCOMPARE(Column(model, 0), (QStringList{"", "a", "only"}));
        QCOMPARE(Column(model, 1), (QStringList{"", "b", ""}));
        QCOMPARE(Column(model, 2), (QStringList{"", "c", ""}));
        QCOMPARE(model.columnCount(), 3);
    }

    // The list under test has two rows and three columns, so the valid rows are 0 and 1 and the
    // valid columns 0 to 2. Row 2 and column 3 are the first values past the end.
    void textOutOfRangeIsEmpty_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("row -1") << -1 << 0;
        QTest::newRow("row past the end") << 2 << 0;
        QTest::newRow("column -1") << 0 << -1;
        QTest::newRow("column past the end") << 0 << 3;
        QTest::newRow("both") << 5 << 7;
    }

    void textOutOfRangeIsEmpty() {
        QFETCH(int, row);
        QFETCH(int, column);
        ReportModel model;
        ThreeColumns(model);
        AddRow(model, {"a", "b", "c"});
        AddRow(model, {"d", "e", "f"});
        QCOMPARE(model.ItemText(row, column), QString());
        // index() yields an invalid index for such a position, and data() answers that with an
        // invalid QVariant, while ItemText() gives an empty string.
        QCOMPARE(model.data(model.index(row, column), Qt::DisplayRole), QVariant());
        // A model without columns or rows has no valid position at all, so even (0, 0) must be
        // handled as out of range.
        ReportModel empty;
        QCOMPARE(empty.ItemText(0, 0), QString());
    }

    void enterOnARowActivatesItOnlyOnce() {
        CDialog dialog(kFormDialog);
        ReportList* list = ShownList(dialog);
        QVERIFY(list != nullptr);
        AddRow(*list->Model(), {"older"});
        AddRow(*list->Model(), {"newer"});
        QSignalSpy activated(list, &QAbstractItemView::activated);
        QSignalSpy defaultClicks(dialog.ControlAs<QPushButton>(kIdOk), &QPushButton::clicked);
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentIndex(list->Model()->index(1, 0));
        QCOMPARE(list->SelectedRow(), 1);
        // Return and the keypad's Enter are different keys in Qt, and both have to open the row.
        // Two presses give exactly two activations. The list must also keep the key to itself: if
        // it reached the dialog, the default button would be clicked and the dialog would end.
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(activated.count(), 2);
        QCOMPARE(activated.at(0).at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(defaultClicks.count(), 0);
        QVERIFY(dialog.IsRunning());
    }

    void enterWithoutARowPressesTheDefaultButton() {
        CDialog dialog(kFormDialog);
        ReportList* list = ShownList(dialog);
        QVERIFY(list != nullptr);
        QSignalSpy activated(list, &QAbstractItemView::activated);
        list->setFocus(Qt::TabFocusReason);
        // The list has a column but no rows, so taking the focus selects nothing. Enter then has
        // no row to open and has to go on to the dialog, which ends with the result of its default
        // button.
        QCOMPARE(list->SelectedRow(), -1);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(activated.count(), 0);
        QCOMPARE(dialog.Result(), kIdOk);
        QVERIFY(!dialog.IsRunning());
    }

    void doubleClickActivatesARow() {
        CDialog dialog(kFormDialog);
        ReportList* list = ShownList(dialog);
        QVERIFY(list != nullptr);
        AddRow(*list->Model(), {"older"});
        AddRow(*list->Model(), {"newer"});
        QSignalSpy activated(list, &QAbstractItemView::activated);
        const QModelIndex index = list->Model()->index(1, 0);
        // Through the window, which turns the second press into a double-click as the window system would.
        const QPoint pos = list->viewport()->mapTo(&dialog, list->visualRect(index).center());
        // Sent to the dialog's window handle, so the position is in the dialog's coordinates and
        // not in the viewport's. The whole double-click must give one activation, not one for each
        // press.
        QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, pos);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<QModelIndex>(), index);
        QCOMPARE(list->SelectedRow(), 1);
    }

    void tabSeparatedTextHoldsHeadingsAndRowsAsShown() {
        ReportModel model;
        model.InsertColumn(0, {QStringLiteral("Figure"), 60, Qt::AlignLeft});
        model.InsertColumn(1, {QStringLiteral("Value"), 60, Qt::AlignRight});
        // Without rows the text is still the heading line, closed by a line break.
        QCOMPARE(model.TabSeparatedText(), QStringLiteral("Figure\tValue\n"));
        AddRow(model, {"Mean", "142 mg/dL"});
        // A tab or line break inside a cell would split the table.
        AddRow(model, {"Note", "a\tb\nc"});
        AddRow(model, {"Ünïcode"});
        // Rows follow in the order shown, last added first. The row with a single cell keeps its
        // tab, so the columns stay aligned, and "a\tb\nc" becomes "a b c", with one space for each
        // separator. The last line ends in a line break too.
        QCOMPARE(model.TabSeparatedText(),
                 QStringLiteral("Figure\tValue\nÜnïcode\t\nNote\ta b c\nMean\t142 mg/dL\n"));
    }

    void ctrlCCopiesTheWholeListOnlyWhereTheTemplateSaysSo_data() {
        QTest::addColumn<int>("dialogId");
        QTest::addColumn<int>("listId");
        QTest::addColumn<QString>("copied");
        // The same rows are added to both lists and row 1, "older", is current. One list copies
        // heading and rows from top to bottom, the other just the text of the current cell.
        QTest::newRow("whole list") << int(kCustomDialog) << int(kTable) << "Entry\nnewer\nolder\n";
        QTest::newRow("current cell") << int(kFormDialog) << int(kEntryList) << "older";
    }

    void ctrlCCopiesTheWholeListOnlyWhereTheTemplateSaysSo() {
        QFETCH(int, dialogId);
        QFETCH(int, listId);
        QFETCH(QString, copied);
        CDialog dialog(dialogId);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        auto* list = dialog.ControlAs<ReportList>(listId);
        list->InsertColumn(0, QStringLiteral("Entry"), 60, Qt::AlignLeft);
        AddRow(*list->Model(), {"older"});
        AddRow(*list->Model(), {"newer"});
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentIndex(list->Model()->index(1, 0));
        // Puts a known text on the clipboard first. If Ctrl+C did nothing, the comparison would
        // find "before" instead of what an earlier data row had copied.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // The list's own painting of a cell must look exactly like Qt's default
    // delegate's: background, selection, text colour, alignment, elision, focus.
    void cellsLookAsTheDefaultDelegatePaintsThem_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("focusOnCell");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("nothing selected") << -1 << false << false << true << Qt::LeftToRight;
        // Row 2 holds the texts too long for their columns, so selecting it compares elision
        // together with the selection colours.
        QTest::newRow("row with focus") << 2 << true << false << true << Qt::LeftToRight;
        QTest::newRow("row without focus") << 2 << false << false << true << Qt::LeftToRight;
        QTest::newRow("focus on one cell") << 1 << true << true << true << Qt::LeftToRight;
        QTest::newRow("disabled") << 0 << false << false << false << Qt::LeftToRight;
        QTest::newRow("right to left") << 2 << true << false << true << Qt::RightToLeft;
    }

    void cellsLookAsTheDefaultDelegatePaintsThem() {
        QFETCH(int, selected);
        QFETCH(bool, focused);
        QFETCH(bool, focusOnCell);
        QFETCH(bool, enabled);
        QFETCH(Qt::LayoutDirection, direction);
        ReportList list;
        list.setLayoutDirection(direction);
        FillForPainting(list);
        // When on, the focus frame spans the whole row; when off, it surrounds the current cell
        // alone, which is column 2 in this test.
        list.setAllColumnsShowFocus(!focusOnCell);
        QVERIFY(ShowActive(&list));
        // Making a row current also selects it. With -1 no index is set, and SelectedRow() has to
        // report -1 below.
        if (selected >= 0) {
            list.setCurrentIndex(list.Model()->index(selected, 2));
        }
        if (focused) {
            list.setFocus();
            // The window system may deliver the focus late, so this waits for it instead of
            // checking once.
            QTRY_VERIFY(list.hasFocus());
        } else {
            list.clearFocus();
        }
        list.setEnabled(enabled);
        QCOMPARE(list.SelectedRow(), selected);
        // The texts that must be cut short are: an ellipsis shows where.
        const QFontMetrics metrics(list.font());
        // Makes sure that the note and the number really are wider than their columns with the
        // font in use. Otherwise the pictures could match without any text having been cut short.
        QVERIFY(metrics.horizontalAdvance(list.Model()->ItemText(2, 2)) > list.header()->sectionSize(2));
        QVERIFY(metrics.horizontalAdvance(list.Model()->ItemText(2, 1)) > list.header()->sectionSize(1));
        // If the list already used Qt's default delegate, both pictures would come from the same
        // painting and their match would prove nothing.
        QVERIFY(typeid(*list.itemDelegate()) != typeid(QStyledItemDelegate));

        const QImage own = list.grab().toImage();
        QStyledItemDelegate plain;
        // The view doesn't take ownership of a delegate. As plain is declared after list it is
        // destroyed first, so it is taken out again once the second picture is made. Nothing else
        // about the list changes between the two pictures.
        list.setItemDelegate(&plain);
        const QImage qt = list.grab().toImage();
        list.setItemDelegate(nullptr);
        QVERIFY2(own == qt, qPrintable(Difference(own, qt)));
    }

    // Column widths fitted to the contents and the row height come out as with
    // Qt's default delegate, also for texts it measures with another font.
    void cellSizesAsTheDefaultDelegateGivesThem_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << QStringLiteral("5.4");
        QTest::newRow("empty") << QString();
        QTest::newRow("date and time") << QStringLiteral("06/03/2024 21:10");
        QTest::newRow("spaces around") << QStringLiteral("  before bed  ");
        QTest::newRow("tab") << QStringLiteral("a\tb");
        QTest::newRow("accents") << QStringLiteral("Übelkeit µ ≥ 10");
        QTest::newRow("other script") << QStringLiteral("ស្ករ 血糖");
        QTest::newRow("line break") << QStringLiteral("two\nlines");
    }

    void cellSizesAsTheDefaultDelegateGivesThem() {
        QFETCH(QString, text);
        OptionList list;
        list.InsertColumn(0, QStringLiteral("Notes"), 60, Qt::AlignLeft);
        list.InsertColumn(1, QStringLiteral("SMBG"), 30, Qt::AlignRight);
        // The bytes need a name of their own, because the cell passed below is a view into them.
        const QByteArray bytes = text.toUtf8();
        AddRow(*list.Model(),
               {std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "7"});
        QStyleOptionViewItem option;
        list.initViewItemOption(&option);
        const QStyledItemDelegate plain;
        for (int column = 0; column < 2; ++column) {
            const QModelIndex index = list.Model()->index(0, column);
            // Both delegates get the same option and index, so a difference in size can only come
            // from the delegates. The second column holds the same short "7" for each text tested.
            QCOMPARE(list.itemDelegate()->sizeHint(option, index), plain.sizeHint(option, index));
        }
    }

    // A short list of long texts that wraps: within its width its columns end at
    // its edge and every text shows whole over lines broken at spaces; given room,
    // every row is one line again; too narrow for its longest words, it scrolls
    // sideways rather than split one.
    void wrappingListKeepsWithinItsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("withinWidth");
        QTest::newRow("room for every text") << 700 << false << true;
        QTest::newRow("narrower than the texts") << 300 << true << true;
        QTest::newRow("narrower than the longest words") << 120 << true << false;
    }

    void wrappingListKeepsWithinItsWidth() {
        QFETCH(int, width);
        QFETCH(bool, wraps);
        QFETCH(bool, withinWidth);
        ReportList list;
        FigureAndValueColumns(list);
        ReportModel& model = *list.Model();
        // The row with two long texts goes in first and ends in row 2, while "Readings" and "120"
        // end in row 0. Comparing the heights of these two rows therefore tells whether the long
        // one wraps.
        AddRow(model, {"Basal share (long-acting)", "needs long- or rapid-acting doses"});
        AddRow(model, {"In range (3.9 to 10.0 mmol/L)", "65.0 % (78)"});
        AddRow(model, {"Readings", "120"});
        list.resize(width, 300);
        QVERIFY(ShowActive(&list));
        // Called once, after the list has its final size and is shown. The resize at the end isn't
        // followed by another call, so the list has to adjust its columns and row heights by
        // itself.
        list.FitColumnsToContents();
        const auto rowHeight = [&](int row) { return list.visualRect(model.index(row, 0)).height(); };
        if (withinWidth) {
            QVERIFY2(
                list.header()->length() <= list.viewport()->width(),
                qPrintable(
                    QStringLiteral("%1 in %2").arg(list.header()->length()).arg(list.viewport()->width())));
        } else {
            // Scrolls to what the columns hold rather than cut a word.
            QTRY_VERIFY(list.horizontalScrollBar()->maximum() > 0);
        }
        for (int row = 0; row < model.ItemCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                // Retried, since the new row heights may not be laid out yet when the columns have
                // changed.
                QTRY_VERIFY2(CellShownWhole(list, row, column), qPrintable(model.ItemText(row, column)));
            }
        }
        if (wraps) {
            QTRY_VERIFY(rowHeight(2) > rowHeight(0));
        } else {
            QCOMPARE(list.header()->sectionSize(1), OneLineWidth(list, 1));
            QCOMPARE(rowHeight(2), rowHeight(0));
        }

        // Wider again, the rows go back to one line each.
        list.resize(900, 300);
        QTRY_COMPARE(rowHeight(2), rowHeight(0));
        QCOMPARE(list.header()->sectionSize(0), OneLineWidth(list, 0));
    }

    // The column that gives up the width is the one whose texts then wrap in the fewest rows.
    void theColumnThatWrapsFewestRowsGivesUpTheWidth() {
        ReportList list;
        FigureAndValueColumns(list);
        ReportModel& model = *list.Model();
        // Two names as wide as each other, one long value.
        AddRow(model, {"Insulin per day, lowest to highest", "28.5 to 32.5 units"});
        AddRow(model, {"Insulin per day, highest to lowest", "32.5 to 28.5 units"});
        AddRow(model, {"Basal share", "needs long- or rapid-acting doses"});
        list.resize(200, 300);
        QVERIFY(ShowActive(&list));
        list.FitColumnsToContents();
        // These are the widths without wrapping, measured with the font in use, so the test needs
        // no fixed pixel numbers.
        const int names = OneLineWidth(list, 0);
        const int values = OneLineWidth(list, 1);
        // A little narrower than both columns on one line.
        list.resize(list.width() - list.viewport()->width() + names + values - 20, 300);
        QTRY_COMPARE(list.header()->length(), list.viewport()->width());
        QCOMPARE(list.header()->sectionSize(0), names);
        QCOMPARE(list.header()->sectionSize(1), values - 20);
    }

    void selectsWholeSingleRowsAndNeverEdits() {
        ReportList list;
        QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
        // Sorting stays off, so rows keep the order in which they were put on top.
        QVERIFY(!list.isSortingEnabled());
        QCOMPARE(list.SelectedRow(), -1);
    }
};

// Returns the tests as a plain QObject, which is what QTest needs to run them, so a caller doesn't
// need the class definition. The caller owns the object.
std::unique_ptr<QObject> MakeReportListTests() {
    return std::make_unique<ReportListTests>();
}

#include "test_report_list.moc"
