// The hook that every benchmark binary shares: when a chosen window has been painted.
#pragma once

#include <QApplication>

#include <cstdint>
#include <functional>

namespace bench {

// Nanoseconds on the monotonic clock, which every process of the machine shares.
std::int64_t nowNs();

// Peak resident memory of this process (VmHWM), in KiB.
long peakResidentKiB();

// Resident memory of this process now (VmRSS), in KiB.
long residentKiB();

// An application that notes when a window has been painted whole: after the last paint of
// that window's widgets within one event, once the event that caused the paints has returned
// (the backing store has then been flushed too).
class PaintWatch final : public QApplication {
public:
    using IsTarget = std::function<bool(QWidget *window)>;
    using Painted = std::function<void(std::int64_t paintedNs)>;

    PaintWatch(int &argc, char **argv);

    // Watches for the next complete paint of a window that isTarget accepts; once.
    void arm(IsTarget isTarget, Painted painted = {});
    bool armed() const { return bool(isTarget_); }
    std::int64_t paintedNs() const { return paintedNs_; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    IsTarget isTarget_;
    Painted painted_;
    int depth_ = 0;
    bool sawPaint_ = false;
    std::int64_t paintedNs_ = 0;
};

} // namespace bench
