#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tavilkora {

// A file dialog request: the document dialogs share one filter and leave the question before
// replacing a file to the command (askReplace), which also refuses some files.
struct FileDialogRequest {
    enum Kind { Open, Save } kind = Open;
    QString title;
    QString startDir;
    QString fileName;  // name shown at start
    QString filter;    // e.g. "File (*.txt)"
    // Exports: ask before replacing an existing file, and add this extension (without the dot)
    // to a name typed without one.
    bool confirmReplace = false;
    QString defaultSuffix;
};

// The answer to a question with Yes, No and Cancel.
enum class YesNoCancel { Yes, No, Cancel };

// What to do with a document whose file another program changed since the editor read or wrote
// it: take the file's text, write the editor's text over it, or write the editor's text to
// another file. Cancel leaves both as they are.
enum class ChangedFileAnswer { Reload, Overwrite, SaveAs, Cancel };

// Every box the shell shows the user goes through here, so tests can answer them.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message with an OK button and no icon.
    virtual void message(const QString& text, const QString& title) = 0;
    // A question with Yes and No and no icon; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    // A question with Yes, No and Cancel and no icon; closing the box is Cancel.
    virtual YesNoCancel askYesNoCancel(const QString& text, const QString& title) = 0;
    // Whether to replace a file that exists, with Yes and No; No is the default. True for Yes.
    virtual bool askReplace(const QString& text, const QString& title) = 0;
    // The question about a document changed on disk, with Reload, Overwrite, Save As and, when
    // `offerCancel`, Cancel; closing the box is Cancel.
    virtual ChangedFileAnswer askChangedFile(const QString& text, const QString& title,
                                             bool offerCancel) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
    // The answer, or nothing when the user cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) = 0;
    // A message with OK and a button `actionCaption` for another way to go on; true when the
    // user chose that button. Where no such box is offered, a plain message.
    virtual bool messageOffering(const QString& text, const QString& title,
                                 const QString& actionCaption) {
        (void)actionCaption;
        message(text, title);
        return false;
    }
};

// The real boxes, parented to `parent` once it is set.
class QtDialogs : public Dialogs {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;
    YesNoCancel askYesNoCancel(const QString& text, const QString& title) override;
    bool askReplace(const QString& text, const QString& title) override;
    ChangedFileAnswer askChangedFile(const QString& text, const QString& title,
                                     bool offerCancel) override;
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    bool messageOffering(const QString& text, const QString& title,
                         const QString& actionCaption) override;

  private:
    QWidget* parent_ = nullptr;
};

}  // namespace tavilkora
