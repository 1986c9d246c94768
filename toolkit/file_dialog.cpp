/*
 * Asks for a file name and remembers the folder of the answer. AskFileName gets a start folder
 * from StartFolder, passes the request through Ask to the responder or, without one, to the Qt
 * dialog, and stores the folder of a non-empty answer, whichever of the two gave it.
 */
#include "file_dialog.h"

#include "program_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
FileDialogResponder responder;

// One folder for every file dialog: where the user last found or put a file.
const QString kLastFolderKey = QStringLiteral("files/last-folder");

QString StartFolder() {
    const QString last = ProgramSettings()->value(kLastFolderKey).toString();
    // The remembered folder may have been deleted or moved since; then the documents folder takes
    // over, and the home folder if that is missing too.
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Ask(const FileDialogCall& call) {
    if (responder) {
        return responder(call);
    }
    if (call.mode == FileDialogMode::kSave) {
        return QFileDialog::getSaveFileName(call.owner, call.caption, call.suggested, call.filter);
    }
    return QFileDialog::getOpenFileName(call.owner, call.caption, call.suggested, call.filter);
}
} // namespace

QString AskFileName(QWidget* owner, FileDialogMode mode, const QString& caption, const QString& suggestedName,
                    const QString& filter) {
    const QString folder = StartFolder();
    const QString start = suggestedName.isEmpty() ? folder : QDir(folder).filePath(suggestedName);
    const QString answer = Ask({mode, caption, start, filter, owner});
    // A cancel leaves the remembered folder as it was.
    if (!answer.isEmpty()) {
        ProgramSettings()->setValue(kLastFolderKey, QFileInfo(answer).absolutePath());
    }
    return answer;
}

void SetFileDialogResponder(FileDialogResponder newResponder) {
    responder = std::move(newResponder);
}
