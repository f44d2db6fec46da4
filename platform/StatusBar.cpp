#include "platform/StatusBar.h"

#include "platform/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <qdrawutil.h>

void TStatusPanel::SetText(QString value)
{
    if (value == text_)
        return;
    text_ = std::move(value);
    bar_.update();
}

void TStatusPanel::SetWidth(int value)
{
    width_ = value;
    bar_.update();
}

void TStatusPanel::SetAlignment(TAlignment value)
{
    alignment_ = value;
    bar_.update();
}

TStatusPanel* TStatusPanels::Add()
{
    panels_.push_back(std::make_unique<TStatusPanel>(bar_));
    bar_.update();
    return panels_.back().get();
}

TStatusBar::TStatusBar(QWidget* parent, const char* name)
    : QWidget(ClientAreaOf(parent)), sizeGrip_(new QSizeGrip(this))
{
    setObjectName(QString::fromLatin1(name));
    parentWidget()->installEventFilter(this);
    AlignToBottom();
}

QRect TStatusBar::PanelRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += Panels[i]->Width;
    const bool last = index == Panels.Count() - 1;
    const int right = last ? sizeGrip_->x() : left + Panels[index]->Width;
    // A two-pixel gap separates the panels, as their sunken borders need.
    return QRect(QPoint(left, 2), QPoint(std::max(left, right - 3), height() - 1));
}

bool TStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        AlignToBottom();
    return QWidget::eventFilter(watched, event);
}

void TStatusBar::AlignToBottom()
{
    const QWidget* parent = parentWidget();
    setGeometry(0, parent->height() - kHeight, parent->width(), kHeight);
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize grip = sizeGrip_->sizeHint().boundedTo(QSize(kHeight, kHeight));
    sizeGrip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Panels.Count(); ++i) {
        const TStatusPanel& panel = *Panels[i];
        const QRect rect = PanelRect(i);
        qDrawShadePanel(&painter, rect, palette(), true, 1);
        // Just inside the border: the labels were measured for a narrower face
        // than the one that stands in for it, and "Spieler1 gewonnen:" needs
        // every pixel of its 100-pixel panel.
        const QRect textRect = rect.adjusted(1, 1, -1, -1);
        const Qt::Alignment horizontal = panel.Alignment == taCenter        ? Qt::AlignHCenter
                                         : panel.Alignment == taRightJustify ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
        painter.setClipRect(textRect);
        painter.drawText(textRect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), panel.Text);
        painter.setClipping(false);
    }
}

void TStatusBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsClick(*event, *this))
        Fire(OnClick, this);
}
