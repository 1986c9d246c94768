#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class FileDialogMode { kOpen, kSave };

struct FileDialogCall {
    FileDialogMode mode = FileDialogMode::kOpen;
    QString caption;
    // The folder, or the folder and name, the dialog starts with.
    QString suggested;
    // Qt's filter form: "CSV files (*.csv);;All files (*)".
    QString filter;
    QWidget* owner = nullptr;
};

// Asks for a file to open or to save to, modal to owner; empty when the user
// cancelled. Saving over an existing file asks first. The dialog starts in the
// folder of the last file picked, while it is there, else in the user's
// documents folder, with suggestedName (a bare name, may be empty) filled in.
QString AskFileName(QWidget* owner, FileDialogMode mode, const QString& caption, const QString& suggestedName,
                    const QString& filter);

// Tests answer file dialogs without showing them (an empty answer is a cancel);
// an empty responder brings the real dialog back.
using FileDialogResponder = std::function<QString(const FileDialogCall&)>;
void SetFileDialogResponder(FileDialogResponder responder);
