// The fixed description of a screen and its controls: constant data, one value per screen.
//
// Descriptions read like the tables they come from, written with designated initializers in
// the order of the fields below:
//
//   {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 2,
//    .rect = {6840, 7080, 1575, 495}, .Caption = u"回選單"}
//
// Every length is in twips (15 twips a pixel at 96 dots per inch). A colour is an OleColor,
// &H00BBGGRR& written as 0x00BBGGRR. A field left out means "the description stores nothing",
// and the window system's defaults apply.
#pragma once

#include <QColor>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

namespace ui {

using Twips = int;

constexpr int twipsPerPixel = 15;

constexpr int toPixels(Twips twips)
{
    return twips / twipsPerPixel;
}

// &H00BBGGRR&: red in the lowest byte, blue in the third.
struct OleColor {
    std::uint32_t bgr = 0;

    constexpr bool operator==(const OleColor &) const = default;
    QColor toQColor() const
    {
        return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
};

struct FontSpec {
    QStringView face; // 標楷體 or 新細明體
    double points = 9;
    bool bold = false;
    int charset = 136; // Big5

    // Character height in pixels at 96 dots per inch: 14.25 points are 19 pixels.
    constexpr int pixelSize() const { return int(points * 4 / 3 + 0.5); }
};

enum class PictureFormat { Bmp, Jpeg };

struct PictureAsset {
    QStringView resource; // Qt resource path, ":/assets/…"
    PictureFormat format = PictureFormat::Jpeg;
    int width = 0;  // pixels
    int height = 0; // pixels
};

struct TwipsRect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

struct TwipsLine {
    Twips x1 = 0;
    Twips y1 = 0;
    Twips x2 = 0;
    Twips y2 = 0;
};

enum class ControlKind { Label, CommandButton, OptionButton, Image, Line };

enum class LabelAlignment { Left = 0, Centre = 2 };
enum class Border { None = 0, FixedSingle = 1 };
enum class LabelBackStyle { Transparent = 0, Opaque = 1 };
enum class OptionStyle { Standard = 0, Graphical = 1 };

struct ControlDescription {
    ControlKind kind = ControlKind::Label;
    QStringView name;                  // as stored; looked up without regard to case
    std::optional<int> TabIndex;       // Label, CommandButton, OptionButton
    TwipsRect rect;                    // every kind but Line
    QStringView Caption;               // Label, CommandButton, OptionButton
    std::optional<OleColor> BackColor; // a CommandButton shows none of its colours
    std::optional<OleColor> ForeColor; // Label
    std::optional<FontSpec> Font;      // Label, CommandButton
    LabelAlignment Alignment = LabelAlignment::Left;
    Border BorderStyle = Border::None; // Label, Image
    LabelBackStyle BackStyle = LabelBackStyle::Opaque;
    OptionStyle Style = OptionStyle::Standard; // OptionButton
    std::optional<PictureAsset> Picture;       // Image
    TwipsLine line;                            // Line
    std::optional<OleColor> BorderColor;       // Line
    std::optional<OleColor> MaskColor;         // CommandButton; no visible effect
};

enum class StartPosition { Manual = 0, WindowsDefault = 3 };

// Stored by one screen and without visible effect: nothing draws or reads coordinates.
struct UserScale {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The codes of a message box: its icon, with one OK button either way.
constexpr int informationBox = 64;
constexpr int questionBox = 32;

// The Value of an option button while it is down, and while it is up.
constexpr std::int16_t optionDown = -1;
constexpr std::int16_t optionUp = 0;

// What a handler may do. The registry implements it; handlers reach every screen through it.
class ScreenOperations {
public:
    struct MessageBoxRequest {
        QStringView prompt;
        QStringView title;
        int code = informationBox; // informationBox or questionBox
    };

    // Each creates the screen first if it does not exist yet.
    virtual void Show(QStringView screen) = 0;
    virtual void Hide(QStringView screen) = 0;
    // The Value of an option button: optionDown or optionUp.
    virtual std::int16_t Value(QStringView screen, QStringView control) = 0;
    // Modal over the whole program; returns however the box was closed.
    virtual void MessageBox(const MessageBoxRequest &request) = 0;
    // Ends the program; the calling handler returns right after it.
    virtual void EndProgram() = 0;

protected:
    ~ScreenOperations() = default;
};

using MessageBoxRequest = ScreenOperations::MessageBoxRequest;

enum class EventKind { Click, Load, KeyDown };

// The virtual-key code of the space bar.
constexpr int spaceBarKeyCode = 32;

struct EventArgs {
    int keyCode = 0; // KeyDown: the virtual-key code, as spaceBarKeyCode
    int shift = 0;   // KeyDown: 1 Shift, 2 Ctrl, 4 Alt
};

using Handler = void (*)(ScreenOperations &screens, const EventArgs &args);

struct EventBinding {
    QStringView control; // empty: the screen itself
    EventKind event = EventKind::Click;
    Handler handler = nullptr;
};

struct ScreenDescription {
    QStringView name;
    std::optional<QStringView> Caption; // none: an empty title bar
    Twips clientLeft = 0;
    Twips clientTop = 0;
    Twips clientWidth = 0;
    Twips clientHeight = 0;
    StartPosition StartUpPosition = StartPosition::WindowsDefault;
    std::optional<OleColor> BackColor;
    std::optional<PictureAsset> Picture;
    std::optional<OleColor> ForeColor; // no visible effect
    std::optional<OleColor> FillColor; // no visible effect
    std::optional<UserScale> scale;    // no visible effect
    std::span<const ControlDescription> controls;
    std::span<const EventBinding> bindings;
};

// Names of screens and controls match without regard to case.
bool sameName(QStringView a, QStringView b);

const ControlDescription *findControl(const ScreenDescription &screen, QStringView name);

} // namespace ui
