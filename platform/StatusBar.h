// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Property.h"
#include "platform/Types.h"

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class TStatusBar;

// One panel of a status bar: a width in pixels, an alignment and a text. The last
// panel reaches the right end of the bar whatever its width. The text is a label
// of its own inside the panel's border, so that it reads through the platform's
// accessibility, in panel order, as it shows.
class TStatusPanel {
    QString GetText() const { return text_; }
    void SetText(QString value);
    int GetWidth() const { return width_; }
    void SetWidth(int value);
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

public:
    explicit TStatusPanel(TStatusBar& bar);

    Property<TStatusPanel, QString, &TStatusPanel::GetText, &TStatusPanel::SetText> Text{this};
    Property<TStatusPanel, int, &TStatusPanel::GetWidth, &TStatusPanel::SetWidth> Width{this};
    Property<TStatusPanel, TAlignment, &TStatusPanel::GetAlignment, &TStatusPanel::SetAlignment> Alignment{this};

    QLabel* Label() const { return label_; }

private:
    TStatusBar& bar_;
    QLabel* label_;
    QString text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
};

class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar& bar) : bar_(bar) {}

    TStatusPanel* Add();
    int Count() const { return int(panels_.size()); }
    TStatusPanel* operator[](int index) const { return panels_.at(std::size_t(index)).get(); }

private:
    TStatusBar& bar_;
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

// A status bar along the bottom of its parent, across its whole width, 19 pixels
// high, with a size grip. A click anywhere on the bar runs OnClick.
class TStatusBar : public QWidget {
public:
    static constexpr int kHeight = 19;

    TStatusBar(QWidget* parent, const char* name);

    TStatusPanels Panels{*this};
    TNotifyEvent OnClick;

    // Where a panel is drawn, in the bar's coordinates.
    QRect PanelRect(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TStatusPanel;
    friend class TStatusPanels;
    void AlignToBottom();
    void LayOutPanels();

    QWidget* sizeGrip_;
};
