#pragma once

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Saves the AI window as the X server shows it under
// <build>/screenshots/ai/<name>.png, once the web view's part of it holds
// more than one colour and differs from `before` (the page shown until then):
// the engine draws in a process of its own, some time after the page has
// loaded. Returns the web view's part.
inline QImage aiWindowShot(QWidget *window, QWidget *webView, const QString &name, const QImage &before = {})
{
    const QString dir = QStringLiteral(QUELLIX_BINARY_DIR "/screenshots/ai");
    QDir().mkpath(dir);
    const QRect area(webView->mapTo(window, QPoint(0, 0)), webView->size());
    QImage shot;
    QImage page;
    const bool drawn = QTest::qWaitFor(
        [&] {
            shot = window->screen()->grabWindow(window->winId()).toImage();
            page = shot.copy(area);
            if (page == before)
                return false;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (page.pixel(x, y) != page.pixel(0, 0))
                        return true;
            return false;
        },
        30000);
    EXPECT_TRUE(drawn) << name.toStdString() << ": the page was never drawn";
    EXPECT_TRUE(shot.save(dir + "/" + name + ".png")) << name.toStdString();
    return page;
}
