#include "file_dialog.h"

#include <QFileDialog>

namespace {
FileDialogResponder responder;
} // namespace

QString AskFileName(QWidget* owner, FileDialogMode mode, const QString& caption, const QString& suggested,
                    const QString& filter) {
    if (responder) {
        return responder({mode, caption, suggested, filter, owner});
    }
    if (mode == FileDialogMode::kSave) {
        return QFileDialog::getSaveFileName(owner, caption, suggested, filter);
    }
    return QFileDialog::getOpenFileName(owner, caption, suggested, filter);
}

void SetFileDialogResponder(FileDialogResponder newResponder) {
    responder = std::move(newResponder);
}
