// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Accessibility.h"

#include "platform/Announcements.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StatusBar.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace {

// A form is a window named by its caption, also before it first shows, where
// Qt 6.11 leaves a window nameless. Before Qt 6.8, once it has announced
// anything, its announcement region follows its widgets.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (Region() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        if (QObject* region = Region(); region && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(region);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (QObject* region = Region(); region && child->object() == region)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QObject* Region() const { return AnnouncementRegionOf(widget()); }
};

class AccessibleRadioButton : public QAccessibleWidget {
public:
    explicit AccessibleRadioButton(TRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    // Pressing is a click: it checks the button and runs its handler, and a
    // disabled button refuses it.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A text field as Qt 6.4 to 6.11 present it, but for its text attributes: Qt
// tells that the attributes of each character end where they begin, and Orca,
// which joins the runs it is told into the line it reads, then reads the line
// one character short ("Ann selected." for "Anna", "Weber" for "Weber/") as the
// focus enters a filled field. The field has no attributes at all: one run of
// the whole text.
class AccessibleEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEdit(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = *startOffset + int(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the field draws the text when it is not scrolled, as the
        // field's contents and margins place it.
        const QFontMetrics metrics(Edit()->font());
        const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        const QString text = Edit()->text();
        const int x = contents.left() + 2 + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const QRect rect(x, contents.top() + (contents.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(Edit()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { Edit()->setCursorPosition(endIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        Edit()->setText(Edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* LayerAccessible(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new AccessibleForm(form);
    if (auto* button = dynamic_cast<TRadioButton*>(object))
        return new AccessibleRadioButton(button);
    if (auto* edit = dynamic_cast<TEdit*>(object))
        return new AccessibleEdit(edit);
    if (auto* bar = dynamic_cast<TStatusBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(LayerAccessible);
}
