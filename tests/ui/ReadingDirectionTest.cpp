// Hand-placed parts turned for a language read from right to left.
#include "ui/QXReadingDirection.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

TEST(QXReadingDirection, MirrorsHandPlacedPartsOnlyInARightToLeftReading)
{
    QWidget container;
    container.resize(300, 100);
    auto *part = new QWidget(&container);
    part->setGeometry(10, 20, 50, 30);
    QXReadingDirection::mirrorChildren(&container);
    EXPECT_EQ(part->geometry(), QRect(10, 20, 50, 30)) << "left to right: nothing moves";

    container.setLayoutDirection(Qt::RightToLeft);
    QXReadingDirection::mirrorChildren(&container);
    EXPECT_EQ(part->geometry(), QRect(300 - 10 - 50, 20, 50, 30));
}

TEST(QXReadingDirection, LeavesWhatALayoutPlacesAndOtherWindows)
{
    QWidget container;
    container.setLayoutDirection(Qt::RightToLeft);
    container.resize(300, 100);
    auto *row = new QHBoxLayout;
    auto *outer = new QHBoxLayout(&container);
    outer->addLayout(row);
    auto *laidOut = new QLabel(QStringLiteral("laid out"), &container);
    row->addWidget(laidOut);
    outer->activate();
    const QRect placed = laidOut->geometry();
    auto *window = new QWidget(&container, Qt::Window);
    window->setGeometry(5, 5, 20, 20);
    QXReadingDirection::mirrorChildren(&container);
    EXPECT_EQ(laidOut->geometry(), placed);
    EXPECT_EQ(window->geometry(), QRect(5, 5, 20, 20));
}

TEST(QXReadingDirection, AChangeOfDirectionIsToldAndASurfaceCanKeepLeftToRight)
{
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    auto *surface = new QWidget(&parent);
    auto *part = new QWidget(surface);
    QXReadingDirection::keepLeftToRight(surface);
    EXPECT_FALSE(surface->isRightToLeft());
    EXPECT_FALSE(part->isRightToLeft()) << "its parts read with it";
    const QEvent change(QEvent::LayoutDirectionChange);
    const QEvent other(QEvent::FontChange);
    EXPECT_TRUE(QXReadingDirection::changesDirection(&change));
    EXPECT_FALSE(QXReadingDirection::changesDirection(&other));
}
