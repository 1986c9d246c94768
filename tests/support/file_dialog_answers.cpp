/*
 * Puts a responder in place of the file dialogs that logs each call and then takes the oldest
 * queued path. The responder captures this object, so the destructor unhooks it before the queue
 * and the log go.
 */
#include "file_dialog_answers.h"

#include <QTest>

FileDialogAnswers::FileDialogAnswers() {
    SetFileDialogResponder([this](const FileDialogCall& call) {
        recorded.push_back(call);
        if (answers.empty()) {
            const QByteArray message = ("file dialog without a queued answer: " + call.caption).toUtf8();
            QTest::qFail(message.constData(), __FILE__, __LINE__);
            return QString();
        }
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    });
}

FileDialogAnswers::~FileDialogAnswers() {
    SetFileDialogResponder(nullptr);
    // After an earlier failure, leftover answers are merely its consequence and are not reported.
    if (!answers.empty() && !QTest::currentTestFailed()) {
        QTest::qFail("queued file dialog answer(s) never used", __FILE__, __LINE__);
    }
}

void FileDialogAnswers::answerNext(const QString& path) {
    answers.push_back(path);
}
