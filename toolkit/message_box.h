#pragma once

#include "dialog_template.h"

#include <QString>

#include <functional>

class QWidget;

enum class MessageButtons { Ok, OkCancel };

// The answer of a box's third button, between OK and Cancel.
inline constexpr int kIdOther = 3;

struct MessageBoxCall {
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    QWidget* owner = nullptr; // none: the box leaves every window usable
    // The texts of the OK and Cancel buttons, where the box names its choices
    // itself ("Restore", "Quit"); empty for the standard texts.
    QString okText;
    QString cancelText;
    // A third choice between them ("Make a new diary"); empty for none.
    QString otherText;
    // Enter answers Cancel: for a question whose hasty yes costs more than a no.
    bool cancelIsDefault = false;
};

// Which button Enter presses.
enum class MessageDefault { kOk, kCancel };

// Shows a box and returns kIdOk or kIdCancel. An owned box blocks its owner's
// window; a box without owner blocks nothing but still waits for the user.
// An empty caption shows the application name.
int MessageBox(QWidget* owner, const QString& text, const QString& caption = {},
               MessageButtons buttons = MessageButtons::Ok);

// An OK/Cancel box whose two buttons read okText and cancelText; kIdOk or
// kIdCancel as for OK and Cancel, OK the default unless said otherwise.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, const QString& okText,
               const QString& cancelText, MessageDefault defaultButton = MessageDefault::kOk);

// The same with a third button between them, reading otherText: kIdOk,
// kIdOther or kIdCancel.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, const QString& okText,
               const QString& otherText, const QString& cancelText);

// Tests answer boxes without showing them; an empty responder restores real boxes.
using MessageBoxResponder = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);
