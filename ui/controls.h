// The five control kinds of a screen, each built from its ControlDescription.
#pragma once

#include "ui/description.h"
#include "ui/label_layout.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace ui {

QFont makeFont(const FontSpec &stored);

// A windowless control that answers a click: pressed and released over it with the left button.
template <class Base> class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// Keeps QLabel's text for screen readers but lays its caption out by the run time's rule
// (see label_layout.h), once, and paints it from that layout.
class FormLabel final : public Clickable<QLabel> {
public:
    FormLabel(const ControlDescription &description, QWidget *screen);

    // The lines of the caption that this label draws, those that start inside it, in its font
    // and inside its border: the first lines of layOutLabel's.
    const LabelLayout &lineLayout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutIfStale(); // after a new text, font or size

    bool centred_ = false;
    bool stale_ = true;
    QString laidOut_; // the text the layout was made from
    LabelLayout lines_;
    std::vector<PlacedGlyphs> glyphs_; // the lines that can be seen, shaped once
};

// A picture at its natural size from the top-left, inside a 2-pixel border where it has one.
class FormImage final : public Clickable<QLabel> {
public:
    FormImage(const ControlDescription &description, const QPixmap &picture, QWidget *screen);
};

class FormLine final : public QWidget {
public:
    FormLine(const ControlDescription &description, QWidget *screen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

// Always in the button colours, whatever the description stores; Space, Return and Enter press it.
class FormCommandButton final : public QPushButton {
public:
    FormCommandButton(const ControlDescription &description, QWidget *screen);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A graphical option button: the stored face colour, pressed in while down. A press puts it
// down, never up; the screen keeps its group exclusive.
class FormOptionButton final : public QPushButton {
public:
    FormOptionButton(const ControlDescription &description, QWidget *screen);

    std::int16_t value() const { return isChecked() ? optionDown : optionUp; }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};

} // namespace ui
