#include "platform/Accessibility.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StatusBar.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QStringList>

namespace {

// A node of a window's announcement region (below). It is no widget, so it has
// no place on the screen: only assistive technology sees it.
class AnnouncementNode : public QObject {
public:
    AnnouncementNode(QObject* parent, QAccessible::Role role) : QObject(parent), role(role) {}

    const QAccessible::Role role;
    QString name;
    bool showing = false;
};

// Orca, the screen reader of the GNOME and other Linux desktops, reads out a
// notification that begins to show, wherever the focus is, and leaves out the
// word "notification" when it lies in a status bar; it takes the text from the
// labels inside it, which also go to a braille display and Orca's list of
// notifications. So a window that announces keeps a status region that never
// shows, as a web page keeps a visually hidden status region for its screen
// reader users, and in it a notification with one label: the latest
// announcement.
class AnnouncementRegion : public AnnouncementNode {
public:
    explicit AnnouncementRegion(QWidget* window)
        : AnnouncementNode(window, QAccessible::StatusBar),
          note_(new AnnouncementNode(this, QAccessible::Notification)),
          label_(new AnnouncementNode(note_, QAccessible::StaticText))
    {
    }

    static AnnouncementRegion* Of(const QObject* window)
    {
        for (QObject* child : window->children())
            if (auto* region = dynamic_cast<AnnouncementRegion*>(child))
                return region;
        return nullptr;
    }

    void Add(const QString& text)
    {
        if (pending_.contains(text))
            return;
        if (pending_.isEmpty())
            QMetaObject::invokeMethod(this, [this] { Say(); }, Qt::QueuedConnection);
        pending_ << text;
    }

private:
    // The label changes while the notification is hidden, and showing it again is
    // what a screen reader reads out.
    void Say()
    {
        if (note_->showing) {
            note_->showing = label_->showing = false;
            Notify(note_, QAccessible::ObjectHide);
        }
        label_->name = pending_.join(u' ');
        pending_.clear();
        Notify(label_, QAccessible::NameChanged);
        note_->showing = label_->showing = true;
        Notify(note_, QAccessible::ObjectShow);
    }

    static void Notify(QObject* node, QAccessible::Event type)
    {
        QAccessibleEvent event(node, type);
        QAccessible::updateAccessibility(&event);
    }

    AnnouncementNode* note_;
    AnnouncementNode* label_;
    QStringList pending_;
};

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

// A form is a window; once it has announced anything, its announcement region
// follows its widgets.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (Region() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        if (AnnouncementRegion* region = Region(); region && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(region);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (AnnouncementRegion* region = Region(); region && child->object() == region)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    AnnouncementRegion* Region() const { return AnnouncementRegion::Of(object()); }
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

// A board cell is something to press, not a text field: its name says which cell
// it is, its description whose, and its one action plays it as a click does.
class AccessibleCell : public QAccessibleWidget {
public:
    explicit AccessibleCell(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<BoardCell*>(widget())->Press();
    }
};

QAccessibleInterface* LayerAccessible(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new AccessibleForm(form);
    if (auto* button = dynamic_cast<TRadioButton*>(object))
        return new AccessibleRadioButton(button);
    if (auto* cell = dynamic_cast<BoardCell*>(object))
        return new AccessibleCell(cell);
    if (auto* bar = dynamic_cast<TStatusBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto* node = dynamic_cast<AnnouncementNode*>(object))
        return new AccessibleAnnouncementNode(node);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(LayerAccessible);
}

void AnnounceToScreenReader(QWidget* control, const QString& text)
{
    // Without assistive technology listening there is nobody to tell.
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QWidget* window = control->window();
    AnnouncementRegion* region = AnnouncementRegion::Of(window);
    if (!region) {
        region = new AnnouncementRegion(window);
        QAccessibleEvent created(region, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    region->Add(text);
}
