// A live screen: one top-level window built from a ScreenDescription.
#pragma once

#include "ui/description.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {

class Screen;

// What a live screen reports to: the registry that owns it.
class ScreenHost {
public:
    // Runs a handler bound to one of the screen's events, with the operations it may call.
    virtual void dispatch(Handler handler, const EventArgs &args) = 0;
    // The user closed the screen's window by its frame; the screen is about to go.
    virtual void closedByUser(Screen &screen) = 0;

protected:
    ~ScreenHost() = default;
};

// A picture that could not be had: the resource, and what went wrong.
struct PictureError {
    QString resource;
    QString reason;
};

// Loads a picture and checks it against its description: format and pixel size.
std::optional<QPixmap> loadPicture(const PictureAsset &asset, PictureError *error);

class Screen final : public QWidget {
public:
    // Builds the screen hidden. Returns null, with the picture that failed, when a picture
    // cannot be loaded: a screen is never half built.
    static std::unique_ptr<Screen> create(const ScreenDescription &description, ScreenHost &host,
                                          PictureError *error);

    const ScreenDescription &description() const { return description_; }

    // A control by name, without regard to case; null where the screen has none.
    QWidget *control(QStringView name) const;
    // The Value of an option button; nothing where no option button has that name.
    std::optional<std::int16_t> optionValue(QStringView name) const;

    // Runs the screen's Load handler, if it has one.
    void load();

    // The screen's own picture is let go of while the screen is hidden. Before it is shown again
    // this decodes it anew, so that its first paint is whole; false, with the picture that
    // failed, when it cannot be had.
    bool restorePicture(PictureError *error);
    bool holdsPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Screen(const ScreenDescription &description, ScreenHost &host);
    void build(const std::vector<QPixmap> &pictures);
    void fire(EventKind event, QStringView control, const EventArgs &args = {});
    void optionPressed(QWidget *pressed);

    const ScreenDescription &description_;
    ScreenHost &host_;
    QPixmap picture_;
    QColor back_;
    std::optional<QPoint> pinned_;
    std::vector<std::pair<QStringView, QWidget *>> controls_;
};

// The virtual-key code of a key, as a KeyDown handler sees it; 0 for keys it does not know.
int virtualKeyCode(int qtKey);

} // namespace ui
