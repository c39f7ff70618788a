/*
 * Builds a screen's widgets from ControlDescription records, converting stored twips to pixels and
 * taking palette colours where the description stores none. The constructors set geometry,
 * colours, border and caption; after that, event handlers only track clicks, checks and layout
 * state. Labels and images report clicks through Clickable's onClick, while both button classes
 * rely on QPushButton's own click handling. FormLabel paints from a cached glyph layout that is
 * refreshed on demand, so painting and lineLayout() always agree.
 */
#include "ui/controls.h"

#include "ui/runtime.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace ui {

namespace {

// Position and size are converted separately, so the right edge is toPixels(left) +
// toPixels(width), which rounding may make differ from toPixels(left + width).
QRect pixelRect(const TwipsRect &rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

} // namespace

QFont makeFont(const FontSpec &stored)
{
    QFont font = faceFont(stored.face, stored.pixelSize());
    font.setBold(stored.bold);
    return font;
}

template <class Base> void Clickable<Base>::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    Base::mousePressEvent(event);
}

template <class Base> void Clickable<Base>::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only if the press began here and the pointer is still inside; dragging off
    // before letting go cancels the click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint());
    pressed_ = false;
    Base::mouseReleaseEvent(event);
    // Runs last, after pressed_ is cleared and the base has finished, so the handler finds the
    // control at rest.
    if (click && onClick)
        onClick();
}

// The member bodies live in this source file, so another Base needs its own instantiation line
// here.
template class Clickable<QLabel>;

FormLabel::FormLabel(const ControlDescription &description, QWidget *screen)
    : Clickable<QLabel>(screen)
    , centred_(description.Alignment == LabelAlignment::Centre)
{
    setObjectName(description.name.toString());
    setGeometry(pixelRect(description.rect));
    setTextFormat(Qt::PlainText);
    setIndent(0);
    setMargin(0);
    setAlignment((centred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (description.BorderStyle == Border::FixedSingle) {
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setLineWidth(1);
    }
    QPalette colours = palette();
    if (description.BackStyle == LabelBackStyle::Opaque) {
        setAutoFillBackground(true);
        colours.setColor(QPalette::Window, description.BackColor ? description.BackColor->toQColor()
                                                                 : colours.color(QPalette::Button));
    }
    // Stored under WindowText because paintEvent takes its pen from foregroundRole().
    const QColor text =
        description.ForeColor ? description.ForeColor->toQColor() : colours.color(QPalette::ButtonText);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    if (description.Font)
        setFont(makeFont(*description.Font));
    setText(description.Caption.toString());
}

// The reference is to the cached member, so a later change of text, font or size alters what it
// shows at the next layout.
const LabelLayout &FormLabel::lineLayout()
{
    layOutIfStale();
    return lines_;
}

// Font and size changes arrive as events and set stale_, but a new text is noticed only by
// comparing it with laidOut_. An empty caption equals the initial laidOut_, so stale_ must start
// true for the first layout to happen.
void FormLabel::layOutIfStale()
{
    if (!stale_ && laidOut_ == text())
        return;
    laidOut_ = text();
    lines_ = layOutSeenLines(laidOut_, contentsRect().size(), font(),
                             centred_ ? LabelAlignment::Centre : LabelAlignment::Left, glyphs_);
    stale_ = false;
}

void FormLabel::paintEvent(QPaintEvent *)
{
    layOutIfStale();
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inner = contentsRect();
    // Cuts off a last line that starts inside the border but runs past the bottom.
    painter.setClipRect(inner);
    painter.setPen(palette().color(foregroundRole()));
    // Glyph positions are relative to the inside of the border: with a 1-pixel frame, a run placed
    // at (0, 12) is drawn at (1, 13).
    for (const PlacedGlyphs &placed : glyphs_)
        painter.drawGlyphRun(inner.topLeft() + placed.position, placed.glyphs);
}

void FormLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        stale_ = true;
    Clickable<QLabel>::changeEvent(event);
}

void FormLabel::resizeEvent(QResizeEvent *event)
{
    stale_ = true;
    Clickable<QLabel>::resizeEvent(event);
}

FormImage::FormImage(const ControlDescription &description, const QPixmap &picture, QWidget *screen)
    : Clickable<QLabel>(screen)
{
    setObjectName(description.name.toString());
    setGeometry(pixelRect(description.rect));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setIndent(0);
    setMargin(0);
    if (description.BorderStyle == Border::FixedSingle) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setLineWidth(2);
    }
    setPixmap(picture);
    setAccessibleName(description.name.toString());
}

FormLine::FormLine(const ControlDescription &description, QWidget *screen)
    : QWidget(screen)
{
    setObjectName(description.name.toString());
    // Clicks pass through to whatever lies beneath the line's bounding box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const TwipsLine &line = description.line;
    const QPoint a(toPixels(line.x1), toPixels(line.y1));
    const QPoint b(toPixels(line.x2), toPixels(line.y2));
    const QRect box = QRect(a, b).normalized();
    setGeometry(box); // both end points included
    // Painting uses the widget's own coordinates: a line from (10, 20) to (110, 20) gets a 101 by
    // 1 box, with from_ (0, 0) and to_ (100, 0).
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    colour_ = description.BorderColor ? description.BorderColor->toQColor() : Qt::black;
}

void FormLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Width 0 is a cosmetic pen, one pixel wide under any transform.
    painter.setPen(QPen(colour_, 0));
    painter.drawLine(from_, to_);
}

FormCommandButton::FormCommandButton(const ControlDescription &description, QWidget *screen)
    : QPushButton(description.Caption.toString(), screen)
{
    setObjectName(description.name.toString());
    setGeometry(pixelRect(description.rect));
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    if (description.Font)
        setFont(makeFont(*description.Font));
}

void FormCommandButton::keyPressEvent(QKeyEvent *event)
{
    // QPushButton answers Return only as a default or auto-default button, and the constructor
    // turns both off. Skipping auto-repeat makes a held key click once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

FormOptionButton::FormOptionButton(const ControlDescription &description, QWidget *screen)
    : QPushButton(description.Caption.toString(), screen)
{
    setObjectName(description.name.toString());
    setGeometry(pixelRect(description.rect));
    setCheckable(true);
    // Qt would otherwise uncheck sibling buttons under the same parent by itself.
    setAutoExclusive(false);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    face_ = description.BackColor ? description.BackColor->toQColor() : palette().color(QPalette::Button);
}

// Qt calls this on each click; the inherited version would toggle, letting a second press release
// the button.
void FormOptionButton::nextCheckState()
{
    setChecked(true);
}

void FormOptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // isDown() shows the button pressed in while the mouse is still held, before it becomes
    // checked.
    const bool sunken = isChecked() || isDown();
    const QBrush face(face_);
    qDrawWinButton(&painter, rect(), palette(), sunken, &face);
    QRect textArea = rect().adjusted(2, 2, -2, -2);
    // The caption moves with the face: in a 40 by 40 button its area starts at (2, 2) when raised
    // and (3, 3) when sunken.
    if (sunken)
        textArea.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Must follow initFrom(), which sets the rectangle to the whole widget.
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace ui
