// Answers every modal box as it opens, in the way asked, and records what each showed. It
// polls, so a box that opens late is never missed, and one that stays open when answered is
// forced shut and reported rather than hanging the suite.
#pragma once

#include "ui/screen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

class BoxAnswerer : public QObject {
public:
    enum class Way { Ok, Escape, CloseBox };
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        Qt::WindowModality modality = Qt::NonModal;
        QStringList screensBehind; // the program's screens shown while the box was open
        bool closedAsAsked = true;
    };

    Way way = Way::Ok;
    std::function<void(const Seen &)> whileOpen; // runs before the box is answered
    QList<Seen> seen;
    QStringList faults; // boxes that stayed open when answered

    // Armed at once; a walk that answers only during its actions arms and disarms it.
    explicit BoxAnswerer(Way answer = Way::Ok, int intervalMs = 5)
        : way(answer)
    {
        timer_.setInterval(intervalMs);
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer_.start();
    }
    void arm() { timer_.start(); }
    void disarm() { timer_.stop(); }

    // The code of a box's icon as the program asks for it: 64 information, 32 question.
    static int code(QMessageBox::Icon icon)
    {
        return icon == QMessageBox::Question ? 32 : icon == QMessageBox::Information ? 64 : -1;
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == answered_) {
            if (++ticks_ > 20) {
                seen.last().closedAsAsked = false;
                faults << QStringLiteral("the box \"%1\" stayed open when answered").arg(box->windowTitle());
                box->done(0);
            }
            return;
        }
        answered_ = box;
        ticks_ = 0;
        Seen now{box->windowTitle(), box->text(), box->icon(), {}, box->windowModality(), {}};
        for (QAbstractButton *button : box->buttons())
            now.buttons << box->standardButton(button);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *screen = dynamic_cast<ui::Screen *>(window); screen && screen->isVisible())
                now.screensBehind << screen->description().name.toString();
        }
        seen << now;
        if (whileOpen)
            whileOpen(now);
        switch (way) {
        case Way::Ok:
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            break;
        case Way::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Way::CloseBox:
            if (QWindow *window = box->windowHandle())
                window->close();
            else
                box->close();
            break;
        }
    }

    QTimer timer_;
    QPointer<QMessageBox> answered_;
    int ticks_ = 0;
};
