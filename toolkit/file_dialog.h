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
// cancelled. Saving over an existing file asks first.
QString AskFileName(QWidget* owner, FileDialogMode mode, const QString& caption, const QString& suggested,
                    const QString& filter);

// Tests answer file dialogs without showing them (an empty answer is a cancel);
// an empty responder brings the real dialog back.
using FileDialogResponder = std::function<QString(const FileDialogCall&)>;
void SetFileDialogResponder(FileDialogResponder responder);
