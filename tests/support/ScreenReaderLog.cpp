// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "tests/support/ScreenReaderLog.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>

namespace {

// Qt sends accessibility events only while its platform's accessibility is
// active, which a bridge turns on when assistive technology listens; offscreen
// none does, so the log turns it on itself, as Qt's own accessibility tests do.
void SetPlatformAccessibilityActive(bool active)
{
    if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(active);
}

}  // namespace

ScreenReaderLog::ScreenReaderLog() : previous_(QAccessible::installUpdateHandler(&Record))
{
    current_ = this;
    SetPlatformAccessibilityActive(true);
}

ScreenReaderLog::~ScreenReaderLog()
{
    SetPlatformAccessibilityActive(false);
    QAccessible::installUpdateHandler(previous_);
    current_ = nullptr;
}

QStringList ScreenReaderLog::Take()
{
    QCoreApplication::sendPostedEvents();
    return std::exchange(said_, {});
}

QStringList ScreenReaderLog::TakeOnceSaid()
{
    // Nothing said in time leaves the list empty, which the caller's check reports.
    static_cast<void>(QTest::qWaitFor([this] { return !said_.isEmpty(); }, 5000));
    return Take();
}

QList<QAccessible::Event> ScreenReaderLog::TakeEventsOf(const QObject* object)
{
    QList<QAccessible::Event> kinds;
    for (const auto& [source, kind] : std::exchange(events_, {}))
        if (source == object)
            kinds << kind;
    return kinds;
}

void ScreenReaderLog::Record(QAccessibleEvent* event)
{
    current_->events_.emplaceBack(event->object(), event->type());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        current_->said_ << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        return;
    }
#endif
    if (event->type() == QAccessible::NameChanged) {
        if (QAccessibleInterface* renamed = event->accessibleInterface())
            current_->renamed_ << renamed->text(QAccessible::Name);
        return;
    }
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* shown = event->accessibleInterface();
    if (!shown || shown->role() != QAccessible::Notification)
        return;
    QStringList labels;
    for (int i = 0; i < shown->childCount(); ++i)
        if (QAccessibleInterface* child = shown->child(i); child && child->role() == QAccessible::StaticText)
            labels << child->text(QAccessible::Name);
    current_->said_ << labels.join(u' ');
}
