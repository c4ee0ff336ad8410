/*
 * Puts questions to the user in modal Qt boxes and returns each outcome as a plain value: a bool,
 * an enum, or an optional that is empty when the user backs out. The message methods build their
 * box on the stack under parent_, block in exec() until it closes, and keep nothing afterwards.
 * They pass their text through shown() and set it as plain text. What sets them apart is mostly
 * which buttons they offer and which of them Enter and Esc press.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "dialogs/dialogs.h"

namespace tavilkora {

namespace {

// Messages break their lines with CR LF; a label shows a line feed alone as the break.
QString shown(QString text) {
    // The argument is a copy, so replacing in place leaves the caller's string alone. "a\r\nb"
    // becomes "a\nb"; a CR without an LF after it stays.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

void QtDialogs::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // paths and typed text may hold "<"
    box.exec();
}

bool QtDialogs::messageOffering(const QString& text, const QString& title,
                                const QString& actionCaption) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* action = box.addButton(actionCaption, QMessageBox::ActionRole);
    action->setObjectName(QStringLiteral("offeredAction"));
    // Enter presses Ok, so dismissing the message by habit does not start the offered action.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // A button added by caption has no StandardButton value for exec() to return, so the result
    // comes from comparing pointers.
    return box.clickedButton() == action;
}

bool QtDialogs::askYesNo(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

// Esc and closing the box both press the escape button, so they come back as Cancel and not as No.
// The default branch also takes in whatever is neither Yes nor No.
YesNoCancel QtDialogs::askYesNoCancel(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return YesNoCancel::Yes;
        case QMessageBox::No:
            return YesNoCancel::No;
        default:
            return YesNoCancel::Cancel;
    }
}

bool QtDialogs::askReplace(const QString& text, const QString& title) {
    // Replacing is the one answer that cannot be taken back: Enter and Esc keep the file.
    QMessageBox box(QMessageBox::Warning, title, shown(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Returns the button pressed, identified by its pointer. The roles given to the buttons affect how
// the platform arranges them and play no part in the answer.
ChangedFileAnswer QtDialogs::askChangedFile(const QString& text, const QString& title,
                                            bool offerCancel) {
    QMessageBox box(QMessageBox::Warning, title, shown(text), QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* reload =
        box.addButton(QCoreApplication::translate("tavilkora::QtDialogs", "&Reload"),
                      QMessageBox::DestructiveRole);
    QPushButton* overwrite = box.addButton(
        QCoreApplication::translate("tavilkora::QtDialogs", "&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* saveAs =
        box.addButton(QCoreApplication::translate("tavilkora::QtDialogs", "Save &As..."),
                      QMessageBox::ActionRole);
    // Stays null when Cancel is not offered, and is then passed on as the escape button.
    QPushButton* cancel = offerCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    // Nothing is lost by default: Enter saves under another name. Without Cancel the box has no
    // escape and cannot be closed unanswered.
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons belong to the box, so these pointers hold only until the function returns.
    // Cancel is the result for whatever is not one of the three named buttons.
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == reload) return ChangedFileAnswer::Reload;
    if (clicked == overwrite) return ChangedFileAnswer::Overwrite;
    if (clicked == saveAs) return ChangedFileAnswer::SaveAs;
    return ChangedFileAnswer::Cancel;
}

// Gives an empty result when the dialog is cancelled or selects nothing, so a caller has one case
// to test for "no file".
std::optional<QString> QtDialogs::chooseFile(const FileDialogRequest& r) {
    QFileDialog dialog(parent_, r.title, r.startDir, r.filter);
    dialog.setAcceptMode(r.kind == FileDialogRequest::Open ? QFileDialog::AcceptOpen
                                                           : QFileDialog::AcceptSave);
    // The document dialogs neither require an existing file nor ask before replacing one: their
    // commands ask themselves, after checking what the file is.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is worded the other way round from the request: confirmReplace false turns
    // DontConfirmOverwrite on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmReplace);
    // Qt adds the suffix to a typed name that has none: with "txt", "notes" becomes "notes.txt".
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // Tidies the path by its text alone: "/a/./b//c" becomes "/a/b/c", and symbolic links are not
    // resolved.
    return QDir::cleanPath(files.first());
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultAnswer) {
    // getText returns an empty string both for Cancel and for an empty answer; this flag is what
    // tells them apart.
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

}  // namespace tavilkora
