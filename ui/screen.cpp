#include "ui/screen.h"

#include "ui/controls.h"
#include "ui/defaults.h"

#include <QBackingStore>
#include <QBuffer>
#include <QCloseEvent>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// A decoder fills a cut-off picture with grey and calls it a success: check the whole file is
// there before decoding.
QString incompleteness(const QByteArray &bytes, PictureFormat format)
{
    if (format == PictureFormat::Jpeg) {
        if (!bytes.startsWith("\xFF\xD8"))
            return QStringLiteral("不是 JPEG 圖片");
        if (!bytes.endsWith("\xFF\xD9"))
            return QStringLiteral("不完整（檔案在結尾之前就斷了）");
        return {};
    }
    if (!bytes.startsWith("BM") || bytes.size() < 54)
        return QStringLiteral("不是 BMP 圖片");
    const char *header = bytes.constData();
    const qint64 pixelsAt = qFromLittleEndian<quint32>(header + 10);
    const qint64 width = qFromLittleEndian<qint32>(header + 18);
    const qint64 height = std::abs(qint64(qFromLittleEndian<qint32>(header + 22))); // bottom-up or top-down
    const qint64 bits = qFromLittleEndian<quint16>(header + 28);
    const qint64 stride = (width * bits + 31) / 32 * 4;
    if (bytes.size() < pixelsAt + stride * height)
        return QStringLiteral("不完整（檔案在結尾之前就斷了）");
    return {};
}

} // namespace

std::optional<QPixmap> loadPicture(const PictureAsset &asset, PictureError *error)
{
    const QString resource = asset.resource.toString();
    QString reason;
    QImage image;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("找不到");
    } else {
        // An embedded picture stored as it is can be read where it lies, without a copy.
        const qint64 size = file.size();
        const uchar *mapped = file.map(0, size);
        QByteArray bytes =
            mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size) : file.readAll();
        reason = incompleteness(bytes, asset.format);
        if (reason.isEmpty()) {
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer, asset.format == PictureFormat::Bmp ? "bmp" : "jpeg");
            if (!reader.read(&image))
                reason = QStringLiteral("無法解碼（%1）").arg(reader.errorString());
            else if (image.size() != QSize(asset.width, asset.height))
                reason = QStringLiteral("大小是 %1 x %2 像素，應為 %3 x %4 像素")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(asset.width)
                             .arg(asset.height);
        }
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = {resource, reason};
        return std::nullopt;
    }
    return QPixmap::fromImage(std::move(image));
}

std::unique_ptr<Screen> Screen::create(const ScreenDescription &description, ScreenHost &host,
                                       PictureError *error)
{
    // Every picture first, so that a failure leaves no window behind.
    std::vector<QPixmap> pictures;
    auto load = [&](const PictureAsset &asset) {
        std::optional<QPixmap> picture = loadPicture(asset, error);
        if (picture)
            pictures.push_back(std::move(*picture));
        return picture.has_value();
    };
    if (description.Picture && !load(*description.Picture))
        return nullptr;
    for (const ControlDescription &control : description.controls) {
        if (control.kind == ControlKind::Image && !(control.Picture && load(*control.Picture)))
            return nullptr;
    }
    std::unique_ptr<Screen> screen(new Screen(description, host));
    screen->build(pictures);
    return screen;
}

Screen::Screen(const ScreenDescription &description, ScreenHost &host)
    : QWidget(nullptr, Qt::Window)
    , description_(description)
    , host_(host)
{
    setObjectName(description.name.toString());
    applyDefaults(*this);
    // Qt puts the program's name in an empty title; one blank shows nothing.
    setWindowTitle(description.Caption ? description.Caption->toString() : QStringLiteral(" "));
    setAttribute(Qt::WA_OpaquePaintEvent);
    back_ = description.BackColor ? description.BackColor->toQColor() : palette().color(QPalette::Button);
    resize(toPixels(description.clientWidth), toPixels(description.clientHeight));
    if (description.StartUpPosition == StartPosition::Manual) {
        setGeometry(toPixels(description.clientLeft), toPixels(description.clientTop),
                    toPixels(description.clientWidth), toPixels(description.clientHeight));
    }
}

void Screen::build(const std::vector<QPixmap> &pictures)
{
    auto picture = pictures.begin();
    if (description_.Picture)
        picture_ = *picture++;

    std::vector<std::pair<int, QWidget *>> focusable;
    std::vector<QWidget *> windowed;
    for (const ControlDescription &control : description_.controls) {
        QWidget *widget = nullptr;
        const QStringView name = control.name;
        switch (control.kind) {
        case ControlKind::Label: {
            auto *label = new FormLabel(control, this);
            label->onClick = [this, name] { fire(EventKind::Click, name); };
            widget = label;
            break;
        }
        case ControlKind::Image: {
            auto *image = new FormImage(control, *picture++, this);
            image->onClick = [this, name] { fire(EventKind::Click, name); };
            widget = image;
            break;
        }
        case ControlKind::Line:
            widget = new FormLine(control, this);
            break;
        case ControlKind::CommandButton: {
            auto *button = new FormCommandButton(control, this);
            connect(button, &QPushButton::clicked, this, [this, name] { fire(EventKind::Click, name); });
            widget = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto *button = new FormOptionButton(control, this);
            connect(button, &QPushButton::toggled, this, [this, button](bool down) {
                if (down)
                    optionPressed(button);
            });
            connect(button, &QPushButton::clicked, this, [this, name] { fire(EventKind::Click, name); });
            widget = button;
            break;
        }
        }
        widget->setStyle(&formsStyle()); // its colours and font come from the screen
        controls_.emplace_back(name, widget);
        if (control.kind == ControlKind::CommandButton || control.kind == ControlKind::OptionButton) {
            windowed.push_back(widget);
            focusable.emplace_back(control.TabIndex.value_or(0), widget);
        }
    }

    // Buttons stand over labels, pictures and lines wherever they overlap.
    for (QWidget *widget : windowed)
        widget->raise();

    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus(Qt::OtherFocusReason);
    else
        setFocusPolicy(Qt::StrongFocus); // the screen takes the keys itself
}

QWidget *Screen::control(QStringView name) const
{
    for (const auto &[stored, widget] : controls_) {
        if (sameName(stored, name))
            return widget;
    }
    return nullptr;
}

std::optional<std::int16_t> Screen::optionValue(QStringView name) const
{
    if (auto *button = dynamic_cast<FormOptionButton *>(control(name)))
        return button->value();
    return std::nullopt;
}

void Screen::load()
{
    fire(EventKind::Load, {});
}

bool Screen::restorePicture(PictureError *error)
{
    if (!description_.Picture || !picture_.isNull())
        return true;
    std::optional<QPixmap> picture = loadPicture(*description_.Picture, error);
    if (!picture)
        return false;
    picture_ = std::move(*picture);
    return true;
}

void Screen::fire(EventKind event, QStringView control, const EventArgs &args)
{
    for (const EventBinding &binding : description_.bindings) {
        if (binding.event == event && sameName(binding.control, control) && binding.handler) {
            host_.dispatch(binding.handler, args);
            return;
        }
    }
}

void Screen::optionPressed(QWidget *pressed)
{
    // One exclusive group per screen, kept by hand: a button group would merge the tab stops.
    for (const auto &[name, widget] : controls_) {
        if (auto *other = dynamic_cast<FormOptionButton *>(widget); other && other != pressed)
            other->setChecked(false);
    }
}

void Screen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    EventArgs args;
    args.keyCode = virtualKeyCode(event->key());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    args.shift = (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                 (modifiers & Qt::AltModifier ? 4 : 0);
    fire(EventKind::KeyDown, {}, args);
}

void Screen::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        pinned_ = geometry().topLeft();
        // A fortune screen's background alone is 3 MiB decoded; hidden, nothing shows it.
        picture_ = QPixmap();
        // A hidden window shows nothing, and a window whose store has the wrong size is
        // painted whole when it shows again: give the memory back meanwhile.
        if (QBackingStore *store = backingStore())
            store->resize(QSize(1, 1));
    }
    QWidget::hideEvent(event);
}

void Screen::showEvent(QShowEvent *event)
{
    // Shown again, the window comes back where it was hidden instead of being placed anew by the
    // window manager. It is not mapped yet, so this really moves it: mutter and metacity leave a
    // withdrawn window where its frame stood, a title bar higher, and would map it there. By the
    // client position, which every window manager reads alike when the window is mapped.
    if (!event->spontaneous() && pinned_) {
        // The widget's place, or showing puts the window back where the widget last saw it;
        // and the window's, which marks the place as chosen, not to be placed by the manager.
        setGeometry(QRect(*pinned_, size()));
        if (QWindow *window = windowHandle())
            window->setPosition(*pinned_);
    }
    QWidget::showEvent(event);
}

void Screen::closeEvent(QCloseEvent *event)
{
    event->accept();
    host_.closedByUser(*this);
}

int virtualKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return spaceBarKeyCode;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return 0;
    }
}

} // namespace ui
