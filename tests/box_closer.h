// Closes the next modal box once it is up, recording what it showed and whether a screen stood
// visible behind it. Polls, so it can never miss the box and hang.
#pragma once

#include "ui/screen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class BoxCloser : public QObject {
public:
    explicit BoxCloser(bool byOk = true)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this, byOk] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            screensVisible = false;
            for (QWidget *widget : QApplication::topLevelWidgets())
                screensVisible |= widget != box && widget->isVisible() && dynamic_cast<ui::Screen *>(widget);
            if (byOk)
                box->button(QMessageBox::Ok)->click();
            else
                box->reject(); // the close box, or Escape
            timer_.stop();
        });
        timer_.start();
    }
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool screensVisible = true;

private:
    QTimer timer_;
};
