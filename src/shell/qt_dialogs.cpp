/*
 * Puts questions to the user in modal Qt boxes over `parent_` and hands the answer back once the
 * box closes. File choice and text input return nullopt on cancel, which callers can tell from an
 * empty text.
 */
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "shell/dialogs.h"

namespace tavilkora {

void QtDialogs::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::askYesNo(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
    // Escape counts as No here, so only an explicit Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::chooseFile(const FileDialogRequest& r) {
    QFileDialog dialog(parent_, r.title, r.startDir, r.filter);
    dialog.setAcceptMode(r.kind == FileDialogRequest::Open ? QFileDialog::AcceptOpen
                                                           : QFileDialog::AcceptSave);
    // The document dialogs neither require an existing file nor ask before replacing one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // cleanPath resolves ".." and doubled separators: "a//b/../c.txt" becomes "a/c.txt".
    return QDir::cleanPath(files.first());
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultAnswer) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    // An empty text confirmed with OK is a valid answer; `ok` is what tells it from Cancel.
    if (!ok) return std::nullopt;
    return answer;
}

}  // namespace tavilkora
