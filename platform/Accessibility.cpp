#include "platform/Accessibility.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StatusBar.h"

#include <QAccessibleWidget>

namespace {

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
    explicit AccessibleCell(TCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TCell*>(widget())->Press();
    }
};

QAccessibleInterface* LayerAccessible(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* button = dynamic_cast<TRadioButton*>(object))
        return new AccessibleRadioButton(button);
    if (auto* cell = dynamic_cast<TCell*>(object))
        return new AccessibleCell(cell);
    if (auto* bar = dynamic_cast<TStatusBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(LayerAccessible);
}
