#pragma once

// What the windows tell screen readers and translators: shared checks of the dialogs' and the
// main window's tests.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

namespace tavilkora::testing {

// The controls a user acts on: buttons and check boxes, fields, lists and text or picture views.
inline bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// The parts Qt builds inside its own widgets (a combo box's list, the menu bar's overflow button),
// which Qt names for screen readers itself.
inline bool isQtsOwnPart(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("qt_")) ||
           QLatin1String(w->metaObject()->className()) == QLatin1String("QComboBoxListView");
}

// The controls of `root` (itself included) whose name, as a screen reader gets it, is empty:
// neither an accessible name, nor visible text, nor a label that names it.
inline QStringList namelessControls(QWidget& root) {
    QStringList nameless;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        if (!isControl(w) || isQtsOwnPart(w)) continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
        if (control == nullptr || control->text(QAccessible::Name).trimmed().isEmpty())
            nameless << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                            w->objectName();
    }
    return nameless;
}

// Translates every text to its context and source between marks, so that a text that does not
// go through translation, or goes through it in another context, shows.
class MarkingTranslator : public QTranslator {
  public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QStringLiteral("[%1|%2]").arg(QLatin1String(context), QString::fromUtf8(source));
    }
};

// The texts of `root` and its widgets a user sees or hears that did not come through the
// translation of a context of ours.
inline QStringList untranslatedTexts(QWidget& root) {
    QStringList texts{root.windowTitle()};
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (const QWidget* w : widgets) {
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
        if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    }
    QStringList untranslated;
    for (const QString& text : texts)
        if (!text.isEmpty() && !text.contains(QLatin1String("[tavilkora::"))) untranslated << text;
    return untranslated;
}

}  // namespace tavilkora::testing
