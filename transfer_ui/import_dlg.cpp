#include "import_dlg.h"

#include "background_work.h"
#include "controls.h"
#include "csv.h"
#include "data_exchange.h"
#include "database_connection.h"
#include "file_check.h"
#include "file_dialog.h"
#include "jsonl.h"
#include "message_box.h"
#include "name_lists.h"
#include "program_settings.h"
#include "record_set.h"
#include "report_list.h"
#include "resources/dialog_templates.h"
#include "resources/transfer_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

namespace {
// From this size on the progress shows at once: reading it takes a while.
constexpr std::uintmax_t kProgressAtOnceBytes = 1024 * 1024;
//: The first choice of a drop-down that may be left empty (no column, no medicine, no site).
const char* const kNone = QT_TRANSLATE_NOOP("ImportWindow", "(none)");
// The name and column drop-downs that may be left empty offer none first, before the names or columns.
constexpr int kNoneChoice = 0;
constexpr int kFirstAfterNone = 1;
// The choices of the decimal drop-down, in order.
enum DecimalChoice { kDecimalPoint, kDecimalComma };
constexpr char kDelimiters[] = {',', ';', '\t'};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ColumnRequest(int index) {
    return index < 0 ? std::string() : "#" + std::to_string(index + 1);
}

// A name list of the diary, sorted as the main window's drop-downs, after the choice of none.
void FillNameChoice(SortedComboBox* combo, const std::string& path, const char* table, bool skipRetired) {
    DatabaseConnection connection(kSqliteLibraryName, kActionBusyWaitMs);
    CSmartDBRecordSet records;
    QStringList names;
    ReadNames(connection, records, path, table, [&](std::string_view name) {
        if (!(skipRetired && IsRetiredName(name))) {
            const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            names.insert(SortedInsertPosition(names, text), text);
        }
    });
    combo->ResetContent();
    // First wherever its translation sorts.
    combo->AddLeadingString(ImportWindow::tr(kNone));
    for (const QString& name : names) {
        combo->AddString(name);
    }
    combo->setCurrentIndex(kNoneChoice);
}

// Rows shown in the order given: the report list shows the last inserted first.
void ShowRows(ReportList* list, const std::vector<std::pair<QString, QString>>& rows) {
    ReportModel* model = list->Model();
    model->BeginBatch();
    model->DeleteAllItems();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const QByteArray first = row->first.toUtf8();
        const QByteArray second = row->second.toUtf8();
        const std::string_view cells[] = {{first.constData(), static_cast<std::size_t>(first.size())},
                                          {second.constData(), static_cast<std::size_t>(second.size())}};
        model->InsertItemAtTop(cells);
    }
    model->EndBatch();
}

// A count as a plural form takes it.
int Count(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

int Count(std::size_t count) {
    return Count(static_cast<std::int64_t>(std::min<std::size_t>(count, std::numeric_limits<int>::max())));
}

// The medicine picked for a kind of dose is offered first the next time.
const QString kRapidSetting = QStringLiteral("import/rapidMedicine");
const QString kLongSetting = QStringLiteral("import/longMedicine");

// The date orders in the order of DateOrder, known by their places.
const char* const kDateOrders[] = {QT_TRANSLATE_NOOP("ImportWindow", "year-month-day"),
                                   QT_TRANSLATE_NOOP("ImportWindow", "day/month/year"),
                                   QT_TRANSLATE_NOOP("ImportWindow", "month/day/year")};

std::optional<FileGlucoseUnit> UnitChosenForReports() {
    const QString chosen = ProgramSettings()->value(QString::fromLatin1(kGlucoseUnitSetting)).toString();
    for (const FileGlucoseUnit unit : {FileGlucoseUnit::kMgPerDl, FileGlucoseUnit::kMmolPerL}) {
        if (chosen == QString::fromLatin1(FileUnitName(unit))) {
            return unit;
        }
    }
    return std::nullopt;
}

// Skipped rows by what they are, one line each with the first row's line:
// a sensor's file can skip thousands.
std::vector<std::pair<QString, QString>> SkippedRows(const std::vector<RefusedRow>& skipped) {
    std::vector<std::pair<QString, QString>> rows;
    std::vector<std::pair<std::string, std::int64_t>> counts;
    for (const RefusedRow& row : skipped) {
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&](const auto& seen) { return seen.first == row.reason; });
        if (found == counts.end()) {
            rows.emplace_back(QString::number(row.line), QString());
            counts.emplace_back(row.reason, 0);
            found = counts.end() - 1;
        }
        ++found->second;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        //: %1 is why the rows were skipped (a text of the import), the line is that of the first.
        rows[i].second =
            counts[i].second == 1
                ? ImportWindow::tr("skipped: %1").arg(FromUtf8(counts[i].first))
                : ImportWindow::tr("skipped: %1 (%n rows, this the first)", nullptr, Count(counts[i].second))
                      .arg(FromUtf8(counts[i].first));
    }
    return rows;
}
} // namespace

CVQImportDlg::CVQImportDlg(std::string diaryPath, std::string importPath, QWidget* owner)
    : CDialog(kImportTemplate, owner), databasePath(std::move(diaryPath)), filePath(std::move(importPath)) {}

bool CVQImportDlg::OnCreate() {
    if (databasePath.empty()) {
        MessageBox(this, ImportWindow::tr("No database name entered..."));
        return false;
    }
    std::string readError;
    const std::unique_ptr<std::istream> in = OpenDecoded(filePath, readError);
    if (!in) {
        MessageBox(
            this,
            //: %1 is the file, %2 why it cannot be read.
            ImportWindow::tr("Tresvane cannot read %1: %2.").arg(FromUtf8(filePath), FromUtf8(readError)));
        return false;
    }
    content = TellContent(ReadSample(*in), &format);
    if (content == ImportContent::kOtherJson) {
        MessageBox(this, ImportWindow::tr(
                             "Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It "
                             "reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ "
                             "and AndroidAPS.")
                             .arg(FromUtf8(filePath)));
        return false;
    }
    if (content == ImportContent::kOtherCsv) {
        columns = CsvColumnNames(*in, GuessCsvDelimiter(*in));
        Resolve(GuessMappingRequest(columns));
        if (!mapping) {
            MessageBox(this, ImportWindow::tr("Tresvane cannot read %1: %2.")
                                 .arg(FromUtf8(filePath), FromUtf8(mappingError)));
            return false;
        }
    }
    if (Foreign()) {
        DatabaseConnection connection(kSqliteLibraryName, kActionBusyWaitMs);
        medicines = ReadDiaryMedicines(connection, databasePath);
        readingsUnit = DiaryReadingsUnit(connection, databasePath);
        chosenUnit = UnitChosenForReports();
        const auto settings = ProgramSettings();
        rapidMedicine = DefaultMedicineFor(medicines, MedicineKind::kRapid,
                                           settings->value(kRapidSetting).toString().toStdString());
        longMedicine = DefaultMedicineFor(medicines, MedicineKind::kLong,
                                          settings->value(kLongSetting).toString().toStdString());
    }
    plan = RunImport(true, parentWidget());
    if (plan.cancelled) {
        return false;
    }
    if (!plan.error.empty()) {
        //: %1 is the file, %2 why it cannot be imported.
        MessageBox(this, ImportWindow::tr("Tresvane cannot import %1: %2. Nothing was written.")
                             .arg(FromUtf8(filePath), FromUtf8(plan.error)));
        return false;
    }
    planned = true;
    return CDialog::OnCreate();
}

bool CVQImportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace ImportIds;
    // A known format's name is its own.
    const QString shownKind = content == ImportContent::kTresvaneCsv ? ImportWindow::tr("Tresvane's CSV")
                              : content == ImportContent::kTresvaneJsonLines ? ImportWindow::tr("JSON Lines")
                              : format != nullptr ? QString::fromStdString(ShownFormatName(format->name))
                                                  : ImportWindow::tr("another program's CSV");
    ControlAs<QLabel>(kFileShown)->setText(QStringLiteral("%1 (%2)").arg(FromUtf8(filePath), shownKind));
    // The counts and what the file was read as run long in some languages: they go on over two or three
    // lines.
    for (const int id : {kCounts, kMappingShown, kUnitsShown}) {
        ControlAs<QLabel>(id)->setWordWrap(true);
        ControlAs<QLabel>(id)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    //: The refused rows' headings: the line in the file, and why it was refused.
    refusedList->InsertColumn(0, ImportWindow::tr("Line"), 50, Qt::AlignRight);
    refusedList->InsertColumn(1, ImportWindow::tr("Reason"), 560, Qt::AlignLeft);
    //: The headings of the names the import adds: the list (medicines or sites) and the name.
    addedList->InsertColumn(0, ImportWindow::tr("List"), 80, Qt::AlignLeft);
    addedList->InsertColumn(1, ImportWindow::tr("Name"), 530, Qt::AlignLeft);
    Control(kCopyRefused)->setAccessibleName(ImportWindow::tr("Copy refused rows"));
    OnClicked(kCopyRefused, [this] { refusedList->CopyWhole(); });
    FillNameChoice(medicineCombo, databasePath, kMedicineTable, false);
    FillNameChoice(siteCombo, databasePath, kLocationTable, true);
    for (SortedComboBox* choice : {medicineCombo, siteCombo}) {
        connect(choice, &QComboBox::activated, this, [this] { Replan(); });
    }

    const bool mapped = content == ImportContent::kOtherCsv;
    for (const int id : {kDateColumn, kDateOrder, kDelimiter, kGlucoseColumn, kCarbsColumn, kDecimal,
                         kNotesColumn, kTimeColumn, kGlucoseUnit}) {
        Control(id)->setVisible(mapped);
        LabelOf(id)->setVisible(mapped);
    }
    Control(kMapping)->setVisible(mapped);
    Control(kMappingShown)->setVisible(mapped);
    const bool known = content == ImportContent::kForeign;
    for (const int id : {kRapidMedicine, kLongMedicine, kForeignDateOrder}) {
        Control(id)->setVisible(known);
        LabelOf(id)->setVisible(known);
    }
    Control(kForeign)->setVisible(known);
    // A known format's readings are readings without an injection, and its doses name their kind.
    for (const int id : {kMedicine, kSite}) {
        Control(id)->setVisible(!known);
        LabelOf(id)->setVisible(!known);
    }
    Control(kUnitsShown)->setVisible(known);
    for (const char* order : kDateOrders) {
        dateOrderCombo->AddString(ImportWindow::tr(order));
        foreignDatesCombo->AddString(ImportWindow::tr(order));
    }
    if (known) {
        for (auto [combo, chosen] :
             {std::pair{rapidCombo, &rapidMedicine}, std::pair{longCombo, &longMedicine}}) {
            for (const DiaryMedicine& medicine : medicines) {
                combo->AddString(FromUtf8(medicine.name));
            }
            if (combo->FindStringExact(FromUtf8(*chosen)) < 0) {
                combo->AddString(FromUtf8(*chosen)); // a new medicine, named for its kind
            }
            combo->SelectExact(FromUtf8(*chosen));
            connect(combo, &QComboBox::activated, this, [this, combo, chosen] {
                *chosen = combo->SelectedText().toStdString();
                Replan();
            });
        }
    }
    for (SortedComboBox* dates : {dateOrderCombo, foreignDatesCombo}) {
        connect(dates, &QComboBox::activated, this, [this, dates] {
            datesPicked = static_cast<DateOrder>(std::max(0, dates->currentIndex()));
            Replan();
        });
    }
    // These choices are known by their places (kDelimiters, DecimalChoice, the units), not by their texts.
    //: The delimiter between a CSV file's columns.
    delimiterCombo->AddString(ImportWindow::tr("comma", "delimiter"));
    delimiterCombo->AddString(ImportWindow::tr("semicolon"));
    delimiterCombo->AddString(ImportWindow::tr("tab"));
    //: What comes before a number's decimals in the file: a point (6.1).
    decimalCombo->AddString(ImportWindow::tr("point"));
    //: What comes before a number's decimals in the file: a comma (6,1).
    decimalCombo->AddString(ImportWindow::tr("comma", "decimal"));
    // The unit as the glucose column's title says it, or one the user says.
    //: The file does not say the glucose unit.
    glucoseUnitCombo->AddString(ImportWindow::tr("(not said)"));
    for (const char* unit : {"mg/dL", "mmol/L"}) {
        glucoseUnitCombo->AddString(QString::fromLatin1(unit));
    }
    for (SortedComboBox* choice : {glucoseColumnCombo, carbsColumnCombo, decimalCombo, notesColumnCombo,
                                   timeColumnCombo, glucoseUnitCombo}) {
        connect(choice, &QComboBox::activated, this, [this] { Replan(); });
    }
    // Another column's dates may be written in another order: guessed again.
    connect(dateColumnCombo, &QComboBox::activated, this, [this] {
        datesPicked.reset();
        Replan();
    });
    connect(delimiterCombo, &QComboBox::activated, this, [this] { OnDelimiterChange(); });
    OnClicked(kSkipRefused, [this] {
        UpdateData(true);
        ShowImportChoice();
    });
    ShowMapping();
    ShowPlan();
    return true;
}

void CVQImportDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    using namespace ImportIds;
    dx.Text(kMedicine, medicineText);
    dx.Text(kSite, siteText);
    dx.Check(kSkipRefused, skipRefused);
    dx.Control(kCounts, countsLabel);
    dx.Control(kMappingShown, mappingShown);
    dx.Control(kRefusedNote, refusedNote);
    dx.Control(kRefused, refusedList);
    dx.Control(kAdded, addedList);
    dx.Control(kMedicine, medicineCombo);
    dx.Control(kSite, siteCombo);
    dx.Control(kDateColumn, dateColumnCombo);
    dx.Control(kDateOrder, dateOrderCombo);
    dx.Control(kDelimiter, delimiterCombo);
    dx.Control(kGlucoseColumn, glucoseColumnCombo);
    dx.Control(kCarbsColumn, carbsColumnCombo);
    dx.Control(kDecimal, decimalCombo);
    dx.Control(kNotesColumn, notesColumnCombo);
    dx.Control(kTimeColumn, timeColumnCombo);
    dx.Control(kGlucoseUnit, glucoseUnitCombo);
    dx.Control(kRapidMedicine, rapidCombo);
    dx.Control(kLongMedicine, longCombo);
    dx.Control(kForeignDateOrder, foreignDatesCombo);
    dx.Control(kSkipRefused, skipRefusedCheck);
}

void CVQImportDlg::Resolve(const MappingRequest& request) {
    mappingError.clear();
    const std::unique_ptr<std::istream> in = OpenDecoded(filePath, mappingError);
    mapping = in ? ResolveMapping(*in, request, mappingError) : std::nullopt;
}

MappingRequest CVQImportDlg::RequestShown() const {
    MappingRequest request;
    request.date = ColumnRequest(dateColumnCombo->currentIndex());
    // The first choice of the others is none.
    request.glucose = ColumnRequest(glucoseColumnCombo->currentIndex() - kFirstAfterNone);
    request.carbs = ColumnRequest(carbsColumnCombo->currentIndex() - kFirstAfterNone);
    request.notes = ColumnRequest(notesColumnCombo->currentIndex() - kFirstAfterNone);
    request.time = ColumnRequest(timeColumnCombo->currentIndex() - kFirstAfterNone);
    const FileGlucoseUnit units[] = {FileGlucoseUnit::kUnstated, FileGlucoseUnit::kMgPerDl,
                                     FileGlucoseUnit::kMmolPerL};
    if (glucoseUnitCombo->currentIndex() > 0) {
        request.units = units[glucoseUnitCombo->currentIndex()];
    }
    request.delimiter = kDelimiters[std::max(0, delimiterCombo->currentIndex())];
    request.decimalComma = decimalCombo->currentIndex() == kDecimalComma;
    request.dates = datesPicked;
    return request;
}

void CVQImportDlg::OnDelimiterChange() {
    // Other columns: what they hold is guessed again.
    const char delimiter = kDelimiters[std::max(0, delimiterCombo->currentIndex())];
    std::string error;
    const std::unique_ptr<std::istream> in = OpenDecoded(filePath, error);
    columns = in ? CsvColumnNames(*in, delimiter) : std::vector<std::string>();
    datesPicked.reset();
    MappingRequest request = GuessMappingRequest(columns);
    request.delimiter = delimiter;
    Resolve(request);
    ShowMapping();
    Replan();
}

void CVQImportDlg::Replan() {
    UpdateData(true);
    if (content == ImportContent::kOtherCsv) {
        Resolve(RequestShown());
    }
    plan = RunImport(true, this);
    planned = !plan.cancelled;
    ShowMapping();
    ShowPlan();
}

void CVQImportDlg::ShowMapping() {
    ShowForeign();
    if (content != ImportContent::kOtherCsv) {
        return;
    }
    QStringList names;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        //: A column of the file without a title; %1 is its number.
        names << (columns[i].empty() ? ImportWindow::tr("(column %1)").arg(i + 1) : FromUtf8(columns[i]));
    }
    const auto fill = [&](SortedComboBox* combo, bool withNone, int column) {
        combo->ResetContent();
        if (withNone) {
            combo->AddString(ImportWindow::tr(kNone));
        }
        for (const QString& name : names) {
            combo->AddString(name);
        }
        combo->setCurrentIndex(column + (withNone ? kFirstAfterNone : 0));
    };
    const CsvMapping shown = mapping.value_or(CsvMapping{});
    fill(dateColumnCombo, false, std::max(0, shown.dateColumn));
    fill(glucoseColumnCombo, true, shown.glucoseColumn);
    fill(carbsColumnCombo, true, shown.carbsColumn);
    fill(notesColumnCombo, true, shown.notesColumn);
    fill(timeColumnCombo, true, shown.timeColumn);
    glucoseUnitCombo->setCurrentIndex(static_cast<int>(shown.glucoseUnit));
    dateOrderCombo->setCurrentIndex(
        DateOrderNeeded() ? -1 : static_cast<int>(datesPicked.value_or(FileDateOrder(facts))));
    delimiterCombo->setCurrentIndex(
        static_cast<int>(std::find(std::begin(kDelimiters), std::end(kDelimiters), shown.delimiter) -
                         std::begin(kDelimiters)));
    decimalCombo->setCurrentIndex(shown.decimalComma ? kDecimalComma : kDecimalPoint);
    CsvMapping described = shown;
    described.dates = datesPicked.value_or(FileDateOrder(facts));
    mappingShown->setText(
        //: %1 describes how the columns are read, %2 the glucose unit (both texts of the import).
        mapping ? ImportWindow::tr("Read as: %1; glucose: %2")
                      .arg(FromUtf8(DescribeMapping(described)),
                           FromUtf8(DescribeUnits(facts, ImportDiaryUnit(chosenUnit, readingsUnit, facts))))
                : FromUtf8(mappingError));
}

bool CVQImportDlg::DateOrderNeeded() const {
    return Foreign() && !datesPicked && DateOrderUndecided(facts);
}

void CVQImportDlg::ShowForeign() {
    if (content != ImportContent::kForeign) {
        return;
    }
    const DateOrder shown = datesPicked.value_or(FileDateOrder(facts));
    foreignDatesCombo->setCurrentIndex(DateOrderNeeded() ? -1 : static_cast<int>(shown));
    ControlAs<QLabel>(ImportIds::kUnitsShown)
        //: %1 describes the glucose unit (a text of the import).
        ->setText(ImportWindow::tr("Glucose: %1.")
                      .arg(FromUtf8(DescribeUnits(facts, ImportDiaryUnit(chosenUnit, readingsUnit, facts)))));
}

ForeignImportChoices CVQImportDlg::ChoicesShown() const {
    ForeignImportChoices choices;
    if (content == ImportContent::kForeign) {
        ChooseMedicines(choices, medicines, rapidMedicine, longMedicine);
    }
    choices.dateOrder = datesPicked;
    return choices;
}

void CVQImportDlg::ShowPlan() {
    if (!planned) {
        countsLabel->setText(
            ImportWindow::tr("The check was stopped. Change a choice to check the file again."));
    } else if (DateOrderNeeded()) {
        countsLabel->setText(
            ImportWindow::tr("No day in this file is above 12, so its dates read both day first "
                             "and month first: choose how they are written."));
    } else if (!plan.error.empty()) {
        countsLabel->setText(ImportWindow::tr("This file cannot be imported: %1.").arg(FromUtf8(plan.error)));
    } else if (Foreign()) {
        // Each count with its own plural form, then put in their places at once.
        //: The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with
        //: carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.
        countsLabel->setText(
            ImportWindow::tr("%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.")
                .arg(ImportWindow::tr("%n new entries", nullptr, Count(plan.added)),
                     ImportWindow::tr("%n readings", nullptr, Count(plan.readings)),
                     ImportWindow::tr("%n doses", nullptr, Count(plan.doses)),
                     ImportWindow::tr("%n with carbohydrates", nullptr, Count(plan.carbs)),
                     ImportWindow::tr("%n with notes", nullptr, Count(plan.notes)),
                     QString::number(plan.duplicates), QString::number(plan.skipped.size()),
                     ImportWindow::tr("%n refused rows", nullptr, Count(plan.refused.size()))));
    } else {
        //: The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.
        countsLabel->setText(
            ImportWindow::tr("%1, %2 already in the diary (left out), %3.")
                .arg(ImportWindow::tr("%n new entries", nullptr, Count(plan.added)),
                     QString::number(plan.duplicates),
                     ImportWindow::tr("%n refused rows", nullptr, Count(plan.refused.size()))));
    }
    std::vector<std::pair<QString, QString>> refused;
    for (const RefusedRow& row : planned ? plan.refused : std::vector<RefusedRow>{}) {
        refused.emplace_back(QString::number(row.line), FromUtf8(row.reason));
    }
    if (planned) {
        const auto skipped = SkippedRows(plan.skipped);
        refused.insert(refused.end(), skipped.begin(), skipped.end());
    }
    ShowRows(refusedList, refused);
    std::vector<std::pair<QString, QString>> added;
    for (const std::string& name : planned ? plan.medicinesAdded : std::vector<std::string>{}) {
        added.emplace_back(ImportWindow::tr("Medicine"), FromUtf8(name));
    }
    for (const std::string& name : planned ? plan.sitesAdded : std::vector<std::string>{}) {
        //: The list of injection sites.
        added.emplace_back(ImportWindow::tr("Site"), FromUtf8(name));
    }
    ShowRows(addedList, added);
    ShowImportChoice();
}

bool CVQImportDlg::CanImport() const {
    const bool readable = content != ImportContent::kOtherCsv || mapping.has_value();
    return planned && readable && !DateOrderNeeded() && plan.error.empty() &&
           (plan.refused.empty() || skipRefused != 0);
}

void CVQImportDlg::ShowImportChoice() {
    const bool refused = planned && !plan.refused.empty();
    skipRefusedCheck->setEnabled(refused);
    Control(kIdOk)->setEnabled(CanImport());
    refusedNote->setText(
        refused && skipRefused == 0
            ? ImportWindow::tr("Refused rows stop the import: mend them in the file, or tick the "
                               "box above.")
            : QString());
}

ImportOutcome CVQImportDlg::RunImport(bool dryRun, QWidget* progressOwner) {
    ImportOutcome outcome;
    if (content == ImportContent::kOtherCsv && !mapping) {
        outcome.error = mappingError;
        return outcome;
    }
    ImportOptions options;
    options.dryRun = dryRun;
    options.skipRefused = skipRefused != 0;
    // Known by its place: a name of the list may read as the translation of none.
    const auto chosen = [](const SortedComboBox* combo, const std::string& text) {
        return combo == nullptr || combo->currentIndex() <= kNoneChoice ? std::string() : text;
    };
    options.medicineForMissing = chosen(medicineCombo, medicineText);
    options.siteForMissing = chosen(siteCombo, siteText);
    const ForeignImportChoices choices = ChoicesShown();
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(filePath, unknown);
    RunWithProgress(progressOwner, ImportWindow::tr("Tresvane - Import"),
                    dryRun ? ImportWindow::tr("Checking the file...")
                           : ImportWindow::tr("Importing the entries..."),
                    !unknown && size >= kProgressAtOnceBytes, [&](WorkProgress& progress) {
                        options.cancel = &progress.CancelFlag();
                        options.progress = [&](std::uint64_t bytes) { progress.Set(bytes, size); };
                        ReadFile(outcome, options, choices);
                    });
    return outcome;
}

void CVQImportDlg::ReadFile(ImportOutcome& outcome, const ImportOptions& options,
                            const ForeignImportChoices& choices) {
    std::string readError;
    const std::unique_ptr<std::istream> in = OpenDecoded(filePath, readError);
    if (!in) {
        outcome.error = readError;
        return;
    }
    // Made here: loading the engine sets up what every connection shares; the
    // work only uses it, on a connection the window never touches.
    DatabaseConnection connection(kSqliteLibraryName, kActionBusyWaitMs);
    if (!Foreign()) {
        std::unique_ptr<EntrySource> source;
        if (content == ImportContent::kTresvaneJsonLines) {
            source = std::make_unique<JsonLinesSource>(*in);
        } else {
            source = std::make_unique<CsvEntrySource>(*in);
        }
        outcome = ImportEntries(connection, databasePath, *source, options);
        return;
    }
    const auto open = [&] {
        in->clear();
        in->seekg(0);
        return format != nullptr ? format->open(*in) : OpenMappedCsv(*in, *mapping);
    };
    facts = ScanForeignFile(*open());
    if (!facts.problem.empty()) {
        outcome.error = facts.problem;
        return;
    }
    if (DateOrderNeeded()) {
        return; // the window asks first
    }
    ForeignImportChoices used = choices;
    used.dateOrder = datesPicked.value_or(FileDateOrder(facts));
    used.diaryUnit = ImportDiaryUnit(chosenUnit, readingsUnit, facts);
    ForeignEntrySource source(open(), used);
    outcome = ImportEntries(connection, databasePath, source, options);
}

void CVQImportDlg::OnOK() {
    UpdateData(true);
    if (!CanImport()) {
        return;
    }
    ImportOutcome outcome = RunImport(false, this);
    if (outcome.written && content == ImportContent::kForeign) {
        const auto settings = ProgramSettings();
        settings->setValue(kRapidSetting, FromUtf8(rapidMedicine));
        settings->setValue(kLongSetting, FromUtf8(longMedicine));
    }
    if (outcome.written) {
        imported = std::move(outcome);
        EndDialog(kIdOk);
        return;
    }
    if (outcome.cancelled) {
        MessageBox(this,
                   ImportWindow::tr("The import was stopped. Nothing was written; your diary is as it was."));
    } else if (!outcome.error.empty()) {
        MessageBox(this,
                   //: %1 is why (a text of the import).
                   ImportWindow::tr("The import could not be done: %1. Nothing was written; your diary is "
                                    "as it was.")
                       .arg(FromUtf8(outcome.error)));
    } else {
        // The file changed since the check and now has refused rows.
        plan = std::move(outcome);
        ShowPlan();
    }
}

bool ImportIntoDiary(QWidget* owner, const std::string& databasePath) {
    const QString file = AskFileName(owner, FileDialogMode::kOpen, ImportWindow::tr("Import entries"), {},
                                     //: The file dialog's filters, separated by ";;": translate the names
                                     //: only, keep the patterns in brackets.
                                     ImportWindow::tr("Entries (*.csv *.jsonl *.json *.txt);;All files (*)"));
    if (file.isEmpty()) {
        return false;
    }
    CVQImportDlg preview(databasePath, file.toStdString(), owner);
    if (preview.RunModal() != kIdOk || !preview.Imported()) {
        return false;
    }
    const ImportOutcome& done = *preview.Imported();
    QString text = ImportWindow::tr("%n entries were added to your diary.", nullptr, Count(done.added));
    if (done.duplicates > 0) {
        text += QLatin1Char(' ') + ImportWindow::tr("%n entries were there already and were left out.",
                                                    nullptr, Count(done.duplicates));
    }
    if (!done.refused.empty()) {
        text += QLatin1Char(' ') +
                ImportWindow::tr("%n refused rows were left out.", nullptr, Count(done.refused.size()));
    }
    MessageBox(owner, text);
    return true;
}
