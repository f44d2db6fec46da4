// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Accessibility.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StatusBar.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <utility>

// Why announcements are partly hand-made. Qt 6.8 brought announcements of its
// own, QAccessibleAnnouncementEvent, which its AT-SPI bridge sends as the
// announcement event that Orca reads out wherever the focus is (Orca 48 of
// Debian 13 and 51 of unstable do); from 6.8 on they go that way. Qt 6.4 has
// none, so before 6.8 a window keeps the hand-made status region below, a
// notification that never shows; it goes once Qt 6.8 is the oldest Qt the
// program is built with. What stays for every Qt is the batching of one
// handler's announcements (Announcements): a screen reader breaks off for each
// new one, so two in a row would leave only the last heard.

namespace {

#define OWN_ANNOUNCEMENT_REGION (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))

#if OWN_ANNOUNCEMENT_REGION
// A node of a window's announcement region (below). It is no widget, so it has
// no place on the screen: only assistive technology sees it.
class AnnouncementNode : public QObject {
public:
    AnnouncementNode(QObject* parent, QAccessible::Role role) : QObject(parent), role(role) {}

    const QAccessible::Role role;
    QString name;
    bool showing = false;
};
#endif

// What a window announces while one event is handled, said together once the
// handler has returned.
class Announcements : public QObject {
public:
    explicit Announcements(QWidget* window) : QObject(window) {}

    static Announcements* Of(const QObject* window)
    {
        for (QObject* child : window->children())
            if (auto* announcements = dynamic_cast<Announcements*>(child))
                return announcements;
        return nullptr;
    }

    // A text added while a batch waits joins it, whenever that batch is said. A
    // batch that waits a time of its own is said only if the window still shows.
    void Add(const QString& text, std::optional<std::chrono::milliseconds> after = {})
    {
        if (pending_.contains(text))
            return;
        if (pending_.isEmpty()) {
            if (after)
                QTimer::singleShot(*after, this, [this] { SayPendingWhileShown(); });
            else
                QMetaObject::invokeMethod(this, [this] { SayPending(); }, Qt::QueuedConnection);
        }
        pending_ << text;
    }

#if OWN_ANNOUNCEMENT_REGION
    // Orca reads out a notification that begins to show, wherever the focus is,
    // and leaves out the word "notification" when it lies in a status bar; it
    // takes the text from the labels inside it, which also go to a braille
    // display and Orca's list of notifications. So the window keeps a status
    // region that never shows, as a web page keeps a visually hidden status
    // region for its screen reader users, and in it one notification with one
    // label for each announcement. Showing the notification is what a screen
    // reader reads out.
    //
    // Orca takes the text when it comes to the notification's showing, which
    // can be seconds later while it presents a window that has just opened
    // (more than three were seen), so each announcement keeps a notification of
    // its own for a while: one that came meanwhile does not take its place.
    // Then it goes: a notification left showing would stay among what the
    // window shows, and its text beside the live label that gave it would be
    // read twice by whatever reads the window's labels.
    AnnouncementNode* Region() const { return region_; }

private:
    void Say(const QString& text)
    {
        if (!region_) {
            region_ = new AnnouncementNode(parent(), QAccessible::StatusBar);
            Notify(region_, QAccessible::ObjectCreated);
        }
        auto* note = new AnnouncementNode(region_, QAccessible::Notification);
        auto* label = new AnnouncementNode(note, QAccessible::StaticText);
        label->name = text;
        Notify(note, QAccessible::ObjectCreated);
        note->showing = label->showing = true;
        Notify(note, QAccessible::ObjectShow);
        QTimer::singleShot(AnnouncementTiming().shown, note, [note] {
            note->showing = false;
            Notify(note, QAccessible::ObjectHide);
            Notify(note, QAccessible::ObjectDestroyed);
            note->deleteLater();
        });
    }

    static void Notify(QObject* node, QAccessible::Event type)
    {
        QAccessibleEvent event(node, type);
        QAccessible::updateAccessibility(&event);
    }

    AnnouncementNode* region_ = nullptr;
#else
private:
    void Say(const QString& text)
    {
        QAccessibleAnnouncementEvent event(parent(), text);
        QAccessible::updateAccessibility(&event);
    }
#endif

    void SayPending() { Say(std::exchange(pending_, {}).join(u' ')); }

    // What waited for its window to be presented is news only while it shows.
    void SayPendingWhileShown()
    {
        if (static_cast<QWidget*>(parent())->isVisible())
            SayPending();
        else
            pending_.clear();
    }

    QStringList pending_;
};

#if OWN_ANNOUNCEMENT_REGION
class AccessibleAnnouncementNode : public QAccessibleObject {
public:
    explicit AccessibleAnnouncementNode(AnnouncementNode* node) : QAccessibleObject(node) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<AnnouncementNode*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(Children().indexOf(dynamic_cast<AnnouncementNode*>(child->object())));
    }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? Node()->name : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return Node()->role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Node()->showing;
        return state;
    }

private:
    AnnouncementNode* Node() const { return static_cast<AnnouncementNode*>(object()); }
    QList<AnnouncementNode*> Children() const
    {
        QList<AnnouncementNode*> children;
        for (QObject* child : object()->children())
            if (auto* node = dynamic_cast<AnnouncementNode*>(child))
                children << node;
        return children;
    }
};
#endif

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

#if OWN_ANNOUNCEMENT_REGION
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
    QObject* Region() const
    {
        Announcements* announcements = Announcements::Of(object());
        return announcements ? announcements->Region() : nullptr;
    }
#endif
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
#if OWN_ANNOUNCEMENT_REGION
    if (auto* node = dynamic_cast<AnnouncementNode*>(object))
        return new AccessibleAnnouncementNode(node);
#endif
    return nullptr;
}

Announcements* AnnouncementsOf(QWidget* control)
{
    QWidget* window = control->window();
    Announcements* announcements = Announcements::Of(window);
    return announcements ? announcements : new Announcements(window);
}

}  // namespace

AnnouncementDelays& AnnouncementTiming()
{
    static AnnouncementDelays delays;
    return delays;
}

void InstallAccessibility()
{
    QAccessible::installFactory(LayerAccessible);
}

void AnnounceToScreenReader(QWidget* control, const QString& text)
{
    // Without assistive technology listening there is nobody to tell.
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    AnnouncementsOf(control)->Add(text);
}

void AnnounceOpeningWindow(QWidget* window, const QString& text)
{
    // Orca 43, the one beside Qt 6.4, keeps to its flood guard: while more than
    // 50 events wait, it drops what tells of things other than the focus, the
    // showing of a notification among them. A window that opens over one it
    // disables sends about that many (each control of the disabled window says
    // it is disabled), so a text said at once is lost whenever Orca falls
    // behind. Said once Orca has presented the window, it is heard after the
    // window's title and focused control, not cut off by them. Orca 48 and later
    // have no such guard for Qt 6.8's announcement events.
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    AnnouncementsOf(window)->Add(text, OWN_ANNOUNCEMENT_REGION ? AnnouncementTiming().presented
                                                               : std::chrono::milliseconds(0));
}

QString SpokenTogether(const QStringList& parts)
{
    QStringList sentences;
    for (const QString& part : parts) {
        QString sentence = part.simplified();
        if (sentence.isEmpty())
            continue;
        if (!QStringLiteral(".!?:;").contains(sentence.back()))
            sentence += u'.';
        sentences << sentence;
    }
    return sentences.join(u' ');
}
