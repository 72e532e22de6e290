/*
 * Checks that QXGifView decodes an animated GIF, fits it into its widget and steps through its
 * frames, with a VirtualScheduler passed to every view. solidGif builds each test picture in
 * memory from GIF blocks, and drawnAt reads back one pixel of what the view paints. Each test
 * hands the view data, then checks its frame counters, its drawing rectangle and its pixels.
 */
#include "mmkit/Scheduler.h"
#include "ui/QXGifView.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// GIF stores every 16-bit field low byte first, so 300 becomes 0x2c then 0x01.
void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// A GIF whose frames are each one solid colour of a four-colour table. Pixels
// are coded with a clear code before each, which keeps the codes 3 bits wide.
QByteArray solidGif(int w, int h, const QList<int> &frameColours, int delayHundredths)
{
    static const QRgb table[4] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)};
    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0x91)).append(char(0)).append(char(0));
    for (QRgb c : table)
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int colour : frameColours) {
        out.append("\x21\xf9\x04\x00", 4);
        put16(out, delayHundredths);
        out.append(char(0)).append(char(0));
        out.append(char(0x2c));
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append(char(0));
        out.append(char(2)); // minimum code size
        QByteArray bits;
        quint32 acc = 0;
        int nbits = 0;
        // Packs each 3-bit code from the lowest bit up and flushes whole bytes. For codes 4, 0, 4,
        // acc reaches 260 after nine bits, so byte 0x04 goes out and a one-bit remainder of 1
        // stays.
        auto code = [&](int c) {
            acc |= quint32(c) << nbits;
            nbits += 3;
            while (nbits >= 8) {
                bits.append(char(acc & 0xff));
                acc >>= 8;
                nbits -= 8;
            }
        };
        // With a minimum code size of 2, GIF's LZW uses code 4 as the clear code and code 5 as the
        // end code.
        for (int i = 0; i < w * h; ++i) {
            code(4);
            code(colour);
        }
        code(5);
        if (nbits > 0)
            bits.append(char(acc & 0xff));
        // Image data goes out in sub-blocks of at most 255 bytes, each led by its length, and the
        // zero-length block after the loop ends it.
        for (int i = 0; i < bits.size(); i += 255) {
            const QByteArray block = bits.mid(i, 255);
            out.append(char(block.size())).append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return out;
}

// grab() renders the whole view to a pixmap, so each call paints the view once.
QColor drawnAt(QXGifView &view, QPoint p)
{
    return view.grab().toImage().pixelColor(p);
}

} // namespace

TEST(QXGifView, LargerGifIsScaledDownCentredAndPlaysItsFramesInTurn)
{
    VirtualScheduler scheduler;
    QXGifView view(nullptr, &scheduler);
    view.resize(20, 20);
    view.setImage(solidGif(40, 20, {0, 1}, 5));
    ASSERT_EQ(view.frameCount(), 2);
    EXPECT_TRUE(view.isPlaying());
    EXPECT_EQ(view.frameDurationMs(), 50);
    // A 40×20 picture in a 20×20 view is halved to 20×10 and centred, with top = (20 − 10) / 2 =
    // 5. A delay of 5 hundredths of a second is 50 ms.
    EXPECT_EQ(view.drawRect(), QRectF(0, 5, 20, 10));

    // Each grab is expected to show the next frame in turn.
    EXPECT_EQ(drawnAt(view, QPoint(10, 10)), QColor(255, 0, 0));
    EXPECT_EQ(drawnAt(view, QPoint(10, 10)), QColor(0, 0, 255));
    EXPECT_EQ(drawnAt(view, QPoint(10, 10)), QColor(255, 0, 0)) << "after the last frame comes the first";
    // y = 2 lies above the drawn rectangle's top at 5, so only the background shows there.
    EXPECT_EQ(drawnAt(view, QPoint(10, 2)), view.palette().color(QPalette::Window)) << "outside the frame";
}

TEST(QXGifView, SmallerGifKeepsItsOwnSize)
{
    VirtualScheduler scheduler;
    QXGifView view(nullptr, &scheduler);
    view.resize(100, 60);
    view.setImage(solidGif(10, 6, {2}, 10));
    // A smaller picture is not enlarged: (100 − 10) / 2 = 45 and (60 − 6) / 2 = 27.
    EXPECT_EQ(view.drawRect(), QRectF(45, 27, 10, 6));
}

TEST(QXGifView, StillPicturesAndGarbageAreNotPlayed)
{
    VirtualScheduler scheduler;
    QXGifView view(nullptr, &scheduler);
    view.resize(20, 20);
    QImage still(8, 8, QImage::Format_RGB32);
    still.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    still.save(&buffer, "PNG");
    view.setImage(png);
    // A single still picture gives no frames, so nothing is drawn over the background.
    EXPECT_FALSE(view.isPlaying());
    EXPECT_EQ(view.frameCount(), 0);
    EXPECT_EQ(drawnAt(view, QPoint(10, 10)), view.palette().color(QPalette::Window));

    // Neither unreadable nor empty data replaces the bytes kept from the last accepted picture.
    view.setImage(QByteArray("not a picture"));
    view.setImage(QByteArray());
    EXPECT_EQ(view.image(), png);
}

TEST(QXGifView, NewPictureRestartsFromTheFirstFrame)
{
    VirtualScheduler scheduler;
    QXGifView view(nullptr, &scheduler);
    view.resize(20, 20);
    view.setImage(solidGif(20, 20, {0, 1, 2}, 5));
    // One grab moves playback from frame 0 to frame 1.
    view.grab();
    EXPECT_EQ(view.currentFrameIdx(), 1);
    view.setImage(solidGif(20, 20, {2, 3}, 20));
    EXPECT_EQ(view.currentFrameIdx(), 0);
    // A delay of 20 hundredths is 200 ms, and colour index 2 of the table is green.
    EXPECT_EQ(view.frameDurationMs(), 200);
    EXPECT_EQ(drawnAt(view, QPoint(5, 5)), QColor(0, 255, 0));
}

TEST(QXGifView, LoadsFromAnAddress)
{
    VirtualScheduler scheduler;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spinner.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(solidGif(16, 16, {1, 0}, 5));
    file.close();
    QXGifView view(nullptr, &scheduler);
    view.resize(16, 16);
    view.setImageURL(QUrl::fromLocalFile(path).toString());
    QElapsedTimer clock;
    clock.start();
    // The test expects the address to load while events are processed, so the event loop runs in
    // 20 ms slices until frames appear or five seconds pass.
    while (view.frameCount() == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(view.frameCount(), 2);
    EXPECT_TRUE(view.isPlaying());
}
