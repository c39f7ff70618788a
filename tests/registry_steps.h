// The registry's steps as text, so that QCOMPARE prints the steps of two lists that differ.
#pragma once

#include "shell/screen_registry.h"

#include <QTest>

namespace shell {

inline QString describe(const ScreenRegistry::Step &step)
{
    using Kind = ScreenRegistry::Step::Kind;
    QString text;
    switch (step.kind) {
    case Kind::Created:
        text = QStringLiteral("Created");
        break;
    case Kind::Shown:
        text = QStringLiteral("Shown");
        break;
    case Kind::Hidden:
        text = QStringLiteral("Hidden");
        break;
    case Kind::Closed:
        text = QStringLiteral("Closed");
        break;
    case Kind::MessageBox:
        text = QStringLiteral("MessageBox");
        break;
    case Kind::Ended:
        text = QStringLiteral("Ended");
        break;
    case Kind::Failed:
        text = QStringLiteral("Failed");
        break;
    }
    if (!step.screen.isEmpty())
        text += QLatin1Char(' ') + step.screen;
    return text;
}

// Found by QTest through argument-dependent lookup.
inline char *toString(const ScreenRegistry::Step &step)
{
    return qstrdup(describe(step).toUtf8().constData());
}

} // namespace shell
