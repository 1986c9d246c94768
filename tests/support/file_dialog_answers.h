#pragma once

#include "file_dialog.h"

#include <QStringList>

#include <deque>
#include <vector>

// Answers every file dialog for its lifetime without showing it, and records
// it. Strict: a dialog without a queued answer fails the test and is
// cancelled; answers left unused when it goes fail the test.
class FileDialogAnswers {
  public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    // The path the next dialog gives; empty for the user's Cancel.
    void answerNext(const QString& path);
    const std::vector<FileDialogCall>& calls() const { return recorded; }

  private:
    std::vector<FileDialogCall> recorded;
    std::deque<QString> answers;
};
