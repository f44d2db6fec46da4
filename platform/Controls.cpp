#include "platform/Controls.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

namespace {

// A desktop's own style may paint text fields its own way and ignore their
// palette; Fusion always fills them with the palette's base colour, and a cell
// shows whose it is by nothing else.
QStyle* StyleHonouringTheBackground()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

// Sees the text fields' input and lets the cursors blink again after it.
class CursorBlinkRest : public QObject {
public:
    explicit CursorBlinkRest(QObject* parent) : QObject(parent), blinkTime_(QGuiApplication::styleHints()->cursorFlashTime())
    {
        timer.Interval = 5000;
        timer.Enabled = false;
        timer.OnTimer = [this](TObject*) {
            QGuiApplication::styleHints()->setCursorFlashTime(0);
            timer.Enabled = false;
        };
    }

    static CursorBlinkRest& Instance()
    {
        static QPointer<CursorBlinkRest> rest;
        if (!rest)
            rest = new CursorBlinkRest(qApp);
        return *rest;
    }

    TTimer timer{this, "CursorBlinkTimer"};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            // Before the field sees the event, so that a field taking the focus
            // starts its cursor blinking at the restored pace.
            QGuiApplication::styleHints()->setCursorFlashTime(blinkTime_);
            timer.Enabled = false;
            timer.Enabled = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const int blinkTime_;
};

}  // namespace

TTimer& CursorBlinkTimer()
{
    return CursorBlinkRest::Instance().timer;
}

TEdit::TEdit(QWidget* parent, const char* name) : TControl(parent, name)
{
    setStyle(StyleHonouringTheBackground());
    installEventFilter(&CursorBlinkRest::Instance());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Qt still hands a disabled widget's mouse events to its event filters, so the
    // click itself checks the flag rather than rely on event delivery.
    if (isEnabled() && IsClick(*event, *this))
        Click();
}

void TEdit::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    // A locked cell keeps its colour: the background is the same in every state.
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Base, ToQColor(value));
    setPalette(palette);
}

TLabel::TLabel(QWidget* parent, const char* name) : TGraphicControl(parent, name)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    AutoSize();
}

void TLabel::SetCaption(QString value)
{
    setText(value);
    AutoSize();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AutoSize();
}

void TLabel::AutoSize()
{
    const QFontMetrics metrics(font());
    // An empty label keeps a sliver of width, as the designed empty labels do.
    resize(std::max(metrics.horizontalAdvance(text()), 3), metrics.height());
}

TButton::TButton(QWidget* parent, const char* name) : TControl(parent, name)
{
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

TRadioButton::TRadioButton(QWidget* parent, const char* name) : TControl(parent, name)
{
    setAutoExclusive(false);
    setFocusPolicy(Qt::ClickFocus);
}

void TRadioButton::nextCheckState()
{
    if (!isChecked())
        Guarded([this] { Checked = true; });
}

void TRadioButton::SetChecked(bool value)
{
    if (value == isChecked())
        return;
    SetCheckedSilently(value);
    if (!value)
        return;
    for (QRadioButton* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this)
            other->SetCheckedSilently(false);
    if (OnClick)
        OnClick(this);
}

void TRadioButton::SetCheckedSilently(bool value)
{
    setChecked(value);
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

TMemo::TMemo(QWidget* parent, const char* name) : TControl(parent, name)
{
    installEventFilter(&CursorBlinkRest::Instance());
    Lines.OnChange = [this] { setPlainText(Lines.Text()); };
}

TPanel::TPanel(QWidget* parent, const char* name) : TGraphicControl(parent, name)
{
    SetBevelOuter(bvRaised);
}

void TPanel::SetBevelOuter(TBevelCut value)
{
    bevel_ = value;
    setFrameShape(value == bvNone ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(value == bvLowered ? QFrame::Sunken : QFrame::Raised);
    setLineWidth(1);
}

TImage::TImage(QWidget* parent, const char* name) : TGraphicControl(parent, name)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(QIcon value)
{
    picture_ = std::move(value);
    const QList<QSize> sizes = picture_.availableSizes();
    setPixmap(picture_.pixmap(sizes.isEmpty() ? QSize(32, 32) : sizes.first()));
}
