/*
 * Stands in for the message boxes through a responder that sends each call to Answer. There a box
 * is recorded, shown to the onBox hook and then matched with the oldest queued answer, in that
 * order. The responder captures this object, so the destructor unhooks it first.
 */
#include "message_box_recorder.h"

#include <QTest>

namespace {
void Fail(const QString& what, const MessageBoxCall& call) {
    const QByteArray message = (what + QStringLiteral(": \"") + call.text + QStringLiteral("\"")).toUtf8();
    // qFail marks the test as failed but returns, so Answer must still give the box a result.
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}
} // namespace

MessageBoxRecorder::MessageBoxRecorder() {
    SetMessageBoxResponder([this](const MessageBoxCall& call) { return Answer(call); });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    SetMessageBoxResponder(nullptr);
    // After an earlier failure the missing box is a consequence, not news.
    if (!answers.empty() && !QTest::currentTestFailed()) {
        const QByteArray message = QByteArray::number(static_cast<qsizetype>(answers.size())) +
                                   " queued message box answer(s) never used";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

void MessageBoxRecorder::answerNext(int answer) {
    answers.push_back(answer);
}

QStringList MessageBoxRecorder::texts() const {
    QStringList result;
    for (const MessageBoxCall& call : recorded) {
        result.append(call.text);
    }
    return result;
}

int MessageBoxRecorder::Answer(const MessageBoxCall& call) {
    recorded.push_back(call);
    if (onBox) {
        onBox(call);
    }
    const bool canCancel = call.buttons == MessageButtons::OkCancel;
    // The queue is looked at after onBox has run, so an answer queued there serves this same box.
    if (answers.empty()) {
        if (canCancel) {
            Fail(QStringLiteral("OK/Cancel box without a queued answer"), call);
            return kIdCancel;
        }
        return kIdOk;
    }
    const int answer = answers.front();
    // An answer is used up even when it does not fit: kIdCancel queued for an OK-only box fails
    // the test, gives kIdOk and is gone for the next box.
    answers.pop_front();
    if (answer == kIdOk || (answer == kIdCancel && canCancel) ||
        (answer == kIdOther && !call.otherText.isEmpty())) {
        return answer;
    }
    Fail(QStringLiteral("queued answer %1 does not fit the box").arg(answer), call);
    return canCancel ? kIdCancel : kIdOk;
}
