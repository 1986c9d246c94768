#include "track_dlg.h"

#include "controls.h"
#include "language.h"
#include "message_box.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
// A number field's message; where the shown locale writes decimals after a
// comma, a sentence saying that both it and a point are taken.
QString NumberMessage(const QString& message) {
    const QString separator = ShownLocale().decimalPoint();
    if (separator == QStringLiteral(".")) {
        return message;
    }
    //: After a number field's message where decimals are written after a comma: %1 is that
    //: separator, %2 an example number written with it.
    return message + QLatin1Char(' ') +
           Tracking::tr("Decimals may follow a \"%1\" or a point, as in %2.")
               .arg(separator, ShownNumber(QStringLiteral("6.1")));
}
} // namespace

// A check only warns: the field keeps its text and the save applies its own rules.
void CVQTrackDlg::CheckNumberField(std::string& value, const QString& message, QWidget* field,
                                   bool (*accepts)(std::string_view)) {
    // A closed field (a reading without an injection) holds nothing to check.
    if (!field->isEnabled()) {
        return;
    }
    UpdateData(true);
    if (!accepts(TypedNumber(QString::fromStdString(value)).toStdString())) {
        MessageBox(this, message);
        field->setFocus(Qt::OtherFocusReason);
    }
    UpdateData(false);
}

// Closing through the close box leaves the drop-downs without a word, and so
// does leaving one the program emptied before the user came to it.
void CVQTrackDlg::CheckChoice(std::string& value, const QString& message, QWidget* field) {
    if (emptiedChoices.contains(field) || !field->isEnabled()) {
        return;
    }
    UpdateData(true);
    if (value.empty() && !closing) {
        MessageBox(this, message);
        field->setFocus(Qt::OtherFocusReason);
    }
    UpdateData(false);
}

// The first four messages name the fields of the program this form began as;
// the translations say what the fields are now.
void CVQTrackDlg::CheckSmbgField() {
    //: The SMBG (blood glucose) field holds something that is not a number.
    CheckNumberField(smbgText, NumberMessage(Tracking::tr("Pain Level should be whole number.")), smbgEdit);
}

void CVQTrackDlg::CheckCaloriesField() {
    //: The Calories field holds something that is not a number.
    CheckNumberField(caloriesText, NumberMessage(Tracking::tr("Pain Level Previous should be whole number.")),
                     caloriesEdit);
}

void CVQTrackDlg::CheckA1cField() {
    //: The A1c field holds something that is not a number.
    CheckNumberField(a1cText, NumberMessage(Tracking::tr("Relief Level should be whole number.")), a1cEdit);
}

void CVQTrackDlg::CheckCarbsField() {
    //: The Carbohydrates field holds something that is not a number.
    CheckNumberField(carbsText, NumberMessage(Tracking::tr("Relief Time should be whole number.")),
                     carbsEdit);
}

void CVQTrackDlg::CheckDoseField() {
    // The examples as the shown locale writes them.
    //: %1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.
    const QString rule =
        QCoreApplication::translate("Tracking", "Units should be a number above 0, such as %1, %2 or %3. "
                                                "Leave Units empty when you do not know the dose.")
            .arg(QStringLiteral("8"), ShownNumber(QStringLiteral("4.5")),
                 ShownNumber(QStringLiteral("0.05")));
    CheckNumberField(doseText, rule, doseEdit, IsDoseText);
}

void CVQTrackDlg::CheckMedicineChoice() {
    CheckChoice(medicineText, Tracking::tr("Did you select your medicine?"), medicineCombo);
}

void CVQTrackDlg::CheckLocationChoice() {
    CheckChoice(locationText, Tracking::tr("Did you select your location?"), locationCombo);
}
