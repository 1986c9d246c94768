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

#include <filesystem>
#include <fstream>
#include <memory>

namespace {
// From this size on the progress shows at once: reading it takes a while.
constexpr std::uintmax_t kProgressAtOnceBytes = 1024 * 1024;
const char* const kNone = "(none)";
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
    combo->AddString(QString::fromLatin1(kNone));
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

QString Plural(std::int64_t count, const char* one, const char* many) {
    return count == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(count);
}

// The medicine picked for a kind of dose is offered first the next time.
const QString kRapidSetting = QStringLiteral("import/rapidMedicine");
const QString kLongSetting = QStringLiteral("import/longMedicine");

// The date orders in the order of DateOrder.
const char* const kDateOrders[] = {"year-month-day", "day/month/year", "month/day/year"};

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
        rows[i].second = counts[i].second == 1 ? QStringLiteral("skipped: %1").arg(FromUtf8(counts[i].first))
                                               : QStringLiteral("skipped: %1 (%2 rows, this the first)")
                                                     .arg(FromUtf8(counts[i].first))
                                                     .arg(counts[i].second);
    }
    return rows;
}
} // namespace

CVQImportDlg::CVQImportDlg(std::string diaryPath, std::string importPath, QWidget* owner)
    : CDialog(kImportTemplate, owner), databasePath(std::move(diaryPath)), filePath(std::move(importPath)) {}

bool CVQImportDlg::OnCreate() {
    if (databasePath.empty()) {
        MessageBox(this, QStringLiteral("No database name entered..."));
        return false;
    }
    std::string readError;
    const std::unique_ptr<std::istream> in = OpenDecoded(filePath, readError);
    if (!in) {
        MessageBox(
            this,
            QStringLiteral("Tresvane cannot read %1: %2.").arg(FromUtf8(filePath), FromUtf8(readError)));
        return false;
    }
    content = TellContent(ReadSample(*in), &format);
    if (content == ImportContent::kOtherJson) {
        MessageBox(
            this, QStringLiteral("Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It "
                                 "reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ "
                                 "and AndroidAPS.")
                      .arg(FromUtf8(filePath)));
        return false;
    }
    if (content == ImportContent::kOtherCsv) {
        columns = CsvColumnNames(*in, GuessCsvDelimiter(*in));
        Resolve(GuessMappingRequest(columns));
        if (!mapping) {
            MessageBox(this, QStringLiteral("Tresvane cannot read %1: %2.")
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
        MessageBox(this, QStringLiteral("Tresvane cannot import %1: %2. Nothing was written.")
                             .arg(FromUtf8(filePath), FromUtf8(plan.error)));
        return false;
    }
    planned = true;
    return CDialog::OnCreate();
}

bool CVQImportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    using namespace ImportIds;
    const char* shownKind = content == ImportContent::kTresvaneCsv         ? "Tresvane's CSV"
                            : content == ImportContent::kTresvaneJsonLines ? "JSON Lines"
                            : format != nullptr                            ? format->name
                                                                           : "another program's CSV";
    ControlAs<QLabel>(kFileShown)
        ->setText(QStringLiteral("%1 (%2)").arg(FromUtf8(filePath), QString::fromUtf8(shownKind)));
    refusedList->InsertColumn(0, QStringLiteral("Line"), 50, Qt::AlignRight);
    refusedList->InsertColumn(1, QStringLiteral("Reason"), 560, Qt::AlignLeft);
    addedList->InsertColumn(0, QStringLiteral("List"), 80, Qt::AlignLeft);
    addedList->InsertColumn(1, QStringLiteral("Name"), 530, Qt::AlignLeft);
    Control(kCopyRefused)->setAccessibleName(QStringLiteral("Copy refused rows"));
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
        dateOrderCombo->AddString(QString::fromLatin1(order));
        foreignDatesCombo->AddString(QString::fromLatin1(order));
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
    for (const char* delimiter : {"comma", "semicolon", "tab"}) {
        delimiterCombo->AddString(QString::fromLatin1(delimiter));
    }
    for (const char* decimal : {"point", "comma"}) {
        decimalCombo->AddString(QString::fromLatin1(decimal));
    }
    // The unit as the glucose column's title says it, or one the user says.
    for (const char* unit : {"(not said)", "mg/dL", "mmol/L"}) {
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
        names << (columns[i].empty() ? QStringLiteral("(column %1)").arg(i + 1) : FromUtf8(columns[i]));
    }
    const auto fill = [&](SortedComboBox* combo, bool withNone, int column) {
        combo->ResetContent();
        if (withNone) {
            combo->AddString(QString::fromLatin1(kNone));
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
        mapping ? QStringLiteral("Read as: %1; glucose: %2")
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
        ->setText(QStringLiteral("Glucose: %1.")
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
            QStringLiteral("The check was stopped. Change a choice to check the file again."));
    } else if (DateOrderNeeded()) {
        countsLabel->setText(
            QStringLiteral("No day in this file is above 12, so its dates read both day first "
                           "and month first: choose how they are written."));
    } else if (!plan.error.empty()) {
        countsLabel->setText(QStringLiteral("This file cannot be imported: %1.").arg(FromUtf8(plan.error)));
    } else if (Foreign()) {
        countsLabel->setText(QStringLiteral("%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 "
                                            "skipped, %8.")
                                 .arg(Plural(plan.added, "1 new entry", "%1 new entries"))
                                 .arg(Plural(plan.readings, "1 reading", "%1 readings"))
                                 .arg(Plural(plan.doses, "1 dose", "%1 doses"))
                                 .arg(Plural(plan.carbs, "1 with carbohydrates", "%1 with carbohydrates"))
                                 .arg(Plural(plan.notes, "1 with notes", "%1 with notes"))
                                 .arg(plan.duplicates)
                                 .arg(static_cast<std::int64_t>(plan.skipped.size()))
                                 .arg(Plural(static_cast<std::int64_t>(plan.refused.size()), "1 refused row",
                                             "%1 refused rows")));
    } else {
        countsLabel->setText(QStringLiteral("%1, %2 already in the diary (left out), %3.")
                                 .arg(Plural(plan.added, "1 new entry", "%1 new entries"))
                                 .arg(plan.duplicates)
                                 .arg(Plural(static_cast<std::int64_t>(plan.refused.size()), "1 refused row",
                                             "%1 refused rows")));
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
        added.emplace_back(QStringLiteral("Medicine"), FromUtf8(name));
    }
    for (const std::string& name : planned ? plan.sitesAdded : std::vector<std::string>{}) {
        added.emplace_back(QStringLiteral("Site"), FromUtf8(name));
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
            ? QStringLiteral("Refused rows stop the import: mend them in the file, or tick the "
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
    const auto chosen = [](const std::string& text) { return text == kNone ? std::string() : text; };
    options.medicineForMissing = chosen(medicineText);
    options.siteForMissing = chosen(siteText);
    const ForeignImportChoices choices = ChoicesShown();
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(filePath, unknown);
    RunWithProgress(progressOwner, QStringLiteral("Tresvane - Import"),
                    dryRun ? QStringLiteral("Checking the file...")
                           : QStringLiteral("Importing the entries..."),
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
                   QStringLiteral("The import was stopped. Nothing was written; your diary is as it was."));
    } else if (!outcome.error.empty()) {
        MessageBox(this,
                   QStringLiteral("The import could not be done: %1. Nothing was written; your diary is "
                                  "as it was.")
                       .arg(FromUtf8(outcome.error)));
    } else {
        // The file changed since the check and now has refused rows.
        plan = std::move(outcome);
        ShowPlan();
    }
}

bool ImportIntoDiary(QWidget* owner, const std::string& databasePath) {
    const QString file = AskFileName(owner, FileDialogMode::kOpen, QStringLiteral("Import entries"), {},
                                     QStringLiteral("Entries (*.csv *.jsonl *.json *.txt);;All files (*)"));
    if (file.isEmpty()) {
        return false;
    }
    CVQImportDlg preview(databasePath, file.toStdString(), owner);
    if (preview.RunModal() != kIdOk || !preview.Imported()) {
        return false;
    }
    const ImportOutcome& done = *preview.Imported();
    QString text =
        Plural(done.added, "1 entry was added to your diary.", "%1 entries were added to your diary.");
    if (done.duplicates > 0) {
        text += Plural(done.duplicates, " 1 entry was there already and was left out.",
                       " %1 entries were there already and were left out.");
    }
    if (!done.refused.empty()) {
        text += Plural(static_cast<std::int64_t>(done.refused.size()), " 1 refused row was left out.",
                       " %1 refused rows were left out.");
    }
    MessageBox(owner, text);
    return true;
}
