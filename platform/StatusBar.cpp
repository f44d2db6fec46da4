// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/StatusBar.h"

#include "platform/Controls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <qdrawutil.h>

namespace {

Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    const Qt::Alignment horizontal = alignment == taCenter        ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

}  // namespace

TStatusPanel::TStatusPanel(TStatusBar& bar) : bar_(bar), label_(new QLabel(&bar))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(ToQtAlignment(alignment_));
    // A click on a panel is a click on the bar.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Opaque, so that a new text (the clock's, every second) repaints the label
    // alone and not the bar beneath it with the borders of all its panels.
    label_->setAutoFillBackground(true);
    label_->show();
}

void TStatusPanel::SetText(QString value)
{
    // The clock writes the same text many times a second; only a change repaints.
    if (value == text_)
        return;
    text_ = std::move(value);
    label_->setText(text_);
}

void TStatusPanel::SetWidth(int value)
{
    width_ = value;
    bar_.LayOutPanels();
}

void TStatusPanel::SetAlignment(TAlignment value)
{
    alignment_ = value;
    label_->setAlignment(ToQtAlignment(value));
}

TStatusPanel* TStatusPanels::Add()
{
    panels_.push_back(std::make_unique<TStatusPanel>(bar_));
    bar_.LayOutPanels();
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
    LayOutPanels();
}

void TStatusBar::LayOutPanels()
{
    // Just inside the border: panels are measured for the face the form names,
    // and a caption that stands in a wider face may need every pixel of its
    // panel.
    for (int i = 0; i < Panels.Count(); ++i)
        Panels[i]->Label()->setGeometry(PanelRect(i).adjusted(1, 1, -1, -1));
    update();
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Panels.Count(); ++i)
        qDrawShadePanel(&painter, PanelRect(i), palette(), true, 1);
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
