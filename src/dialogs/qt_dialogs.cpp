/*
 * Blocking Qt dialogs for messages, yes/no questions, file choice and one-line input. Each call
 * opens its dialog over parent_, waits until the user closes it and turns the outcome into a plain
 * value, with nullopt for a cancelled file choice or input. The calls share nothing but parent_,
 * so they can come in any order.
 */
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "dialogs/dialogs.h"

namespace tavilkora {

namespace {

// Messages break their lines with CR LF; a label shows a line feed alone as the break.
QString shown(QString text) {
    // `text` is a by-value copy, so the caller's string keeps its CR LF.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

void QtDialogs::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // paths and typed text may hold "<"
    box.exec();
}

bool QtDialogs::askYesNo(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    // Escape or closing the frame gives No: Qt takes the only button with a No role as the escape
    // button.
    return box.exec() == QMessageBox::Yes;
}

YesNoCancel QtDialogs::askYesNoCancel(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, shown(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Leaving the box by Escape or the frame counts as Cancel, so it is not mistaken for a No.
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

std::optional<QString> QtDialogs::chooseFile(const FileDialogRequest& r) {
    QFileDialog dialog(parent_, r.title, r.startDir, r.filter);
    dialog.setAcceptMode(r.kind == FileDialogRequest::Open ? QFileDialog::AcceptOpen
                                                           : QFileDialog::AcceptSave);
    // The document dialogs neither require an existing file nor ask before replacing one.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is the negative of the request: it is set when the caller wants no question
    // before replacing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmReplace);
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QDir::cleanPath(files.first());
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultAnswer) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    // An empty answer accepted with OK comes back as an empty string; only cancelling gives
    // nullopt.
    if (!ok) return std::nullopt;
    return answer;
}

}  // namespace tavilkora
