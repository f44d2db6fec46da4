// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Announcements.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>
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

// The nodes' accessible interfaces; nullptr for any other object.
QAccessibleInterface* AnnouncementNodeAccessible(const QString&, QObject* object)
{
    auto* node = dynamic_cast<AnnouncementNode*>(object);
    return node ? new AccessibleAnnouncementNode(node) : nullptr;
}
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
            QAccessible::installFactory(AnnouncementNodeAccessible);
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

QObject* AnnouncementRegionOf(const QWidget* window)
{
#if OWN_ANNOUNCEMENT_REGION
    Announcements* announcements = Announcements::Of(window);
    return announcements ? announcements->Region() : nullptr;
#else
    static_cast<void>(window);
    return nullptr;
#endif
}
