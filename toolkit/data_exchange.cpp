#include "data_exchange.h"

#include "controls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
QString ToQt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

// A list box shows the item a text names by its beginning, letter case
// ignored; no such item leaves the selection as it was.
void SelectFirstBeginningWith(SortedListBox& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            list.setCurrentRow(row);
            list.scrollToItem(list.item(row));
            return;
        }
    }
}
} // namespace

void DataExchange::Text(int id, std::string& value) {
    QWidget* control = dialog.Control(id);
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (saving) {
            value = FromQt(line->text());
        } else if (const QString text = ToQt(value); text != line->text()) {
            // Rewriting the same text would lose the cursor and the selection.
            // A new text is shown from its start: a narrow field would show
            // only the end of "9.800000".
            line->setText(text);
            line->home(false);
        }
    } else if (auto* notes = qobject_cast<MultiLineEdit*>(control)) {
        if (saving) {
            value = FromQt(notes->Text());
        } else if (const QString text = ToQt(value); text != notes->Text()) {
            notes->SetText(text);
        }
    } else if (auto* combo = qobject_cast<SortedComboBox*>(control)) {
        if (saving) {
            value = FromQt(combo->SelectedText());
        }
    } else if (auto* list = qobject_cast<SortedListBox*>(control)) {
        if (saving) {
            value = FromQt(list->SelectedText());
        } else if (!value.empty()) {
            SelectFirstBeginningWith(*list, ToQt(value));
        }
    }
}

void DataExchange::Moment(int id, std::int64_t& value) {
    if (auto* picker = dialog.ControlAs<DateTimePicker>(id)) {
        if (saving) {
            value = picker->GetMoment();
        } else {
            picker->SetMoment(value);
        }
    }
}

void DataExchange::Check(int id, int& value) {
    if (auto* box = dialog.ControlAs<QAbstractButton>(id)) {
        if (saving) {
            value = box->isChecked() ? 1 : 0;
        } else {
            // Handlers follow the user's switching; the program's own copying out is none.
            const QSignalBlocker quiet(box);
            box->setChecked(value != 0);
        }
    }
}
