#include "pointer/DSFColorSampler.h"

#include "mmkit/MMEventMonitor.h"
#include "platform/CursorVisibility.h"
#include "ui/QXUiServices.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace {

// The offscreen platform (tests) has no stacking order and no window shapes.
bool platformHasWindows()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

DSFColorSamplerView::DSFColorSamplerView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DSFColorSamplerView::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void DSFColorSamplerView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF bounds = rect();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(bounds, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath circle;
    circle.addEllipse(bounds);
    p.setClipPath(circle);
    if (!m_image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(bounds, m_image);
    }
    const QColor text = palette().color(QPalette::WindowText);
    const QColor background = palette().color(QPalette::Base);
    const QRectF centre(bounds.width() * 0.5 - m_pixelZoom * 0.5, bounds.height() * 0.5 - m_pixelZoom * 0.5,
                        m_pixelZoom, m_pixelZoom);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(text, 1));
    p.drawRect(centre);
    p.setPen(QPen(background, 1));
    p.drawRect(centre.adjusted(-1, -1, 1, 1));
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(text, 1));
    p.drawEllipse(bounds.adjusted(1, 1, -1, -1));
    p.setPen(QPen(background, 1));
    p.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}

DSFColorSamplerWindow::DSFColorSamplerWindow(const QRect &frame, QImage source, const QPoint &screenOrigin)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      m_source(std::move(source)), m_screenOrigin(screenOrigin), m_view(new DSFColorSamplerView(this))
{
    setObjectName(QStringLiteral("DSFColorSamplerWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(frame);
    m_view->setGeometry(rect());
    // Round without a compositing manager too: the shape is cut out of the window.
    if (platformHasWindows())
        setMask(QRegion(rect(), QRegion::Ellipse));
}

void DSFColorSamplerWindow::mouseMoved(const QPoint &p)
{
    const double side = width() / m_pixelZoom;
    const int half = int(std::floor(side * 0.5));
    if (m_source.isNull())
        return;
    // The source is a grab made before the loupe was shown, so the loupe
    // never magnifies itself.
    const double dpr = m_source.devicePixelRatio();
    const QPoint local = p - m_screenOrigin;
    const QRectF wanted((local.x() - half) * dpr, (local.y() - half) * dpr, side * dpr, side * dpr);
    const QRect source = wanted.toAlignedRect();
    QImage capture(source.size(), QImage::Format_ARGB32_Premultiplied);
    capture.fill(Qt::transparent);
    {
        QPainter painter(&capture);
        painter.drawImage(QPoint(0, 0), m_source, source);
    }
    m_image = capture;
    move(p.x() - width() / 2, p.y() - height() / 2);
    m_view->setImage(capture);
}

DSFColorSampler::DSFColorSampler(CursorVisibility *cursor, std::function<QPoint()> pointer)
    : m_cursor(cursor), m_pointer(std::move(pointer))
{
}

DSFColorSampler::~DSFColorSampler()
{
    close();
    showPointer();
}

void DSFColorSampler::showPointer()
{
    if (m_hidPointer && m_cursor)
        m_cursor->showCursor();
    m_hidPointer = false;
}

void DSFColorSampler::close()
{
    if (m_monitor)
        m_monitor->stop();
    m_monitor.reset();
    if (m_window) {
        m_window->hide();
        delete m_window.data();
    }
}

void DSFColorSampler::zoomInPixelZoom(double pixelZoom, double zoomWidth)
{
    m_zoomWidth = zoomWidth;
    showPointer();
    close();

    const QPoint p = m_pointer();
    QScreen *screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QImage source;
    QPoint origin;
    if (screen) {
        source = screen->grabWindow(0).toImage();
        origin = screen->geometry().topLeft();
    }
    const int w = int(zoomWidth);
    // Qt's y grows downwards: the window's bottom-left corner sits at the
    // pointer until the first move centres it.
    auto *window = new DSFColorSamplerWindow(QRect(p.x(), p.y() - w, w, w), std::move(source), origin);
    m_window = window;
    window->setPixelZoom(pixelZoom);
    window->show();
    if (platformHasWindows())
        window->raise();
    if (QWidget *main = QXUiServices::mainWindow())
        main->hide();

    QPointer<DSFColorSamplerWindow> guarded = window;
    m_monitor = MMEventMonitor::bothMonitorWithEvent(
        MMEventMaskForType(MMEventTypeMouseMoved) | MMEventMaskForType(MMEventTypeLeftMouseDragged) |
            MMEventMaskForType(MMEventTypeLeftMouseDown) | MMEventMaskForType(MMEventTypeRightMouseDown),
        [this, guarded](const MMEvent &e) {
            if (!guarded || guarded != m_window)
                return;
            if (e.type == MMEventTypeLeftMouseDown || e.type == MMEventTypeRightMouseDown) {
                // A click elsewhere: the loupe goes, and the pointer comes back.
                showPointer();
                close();
                return;
            }
            guarded->mouseMoved(e.screenLocation.toPoint());
        });
    m_monitor->start();

    if (m_cursor) {
        m_cursor->hideCursor();
        m_hidPointer = true;
    }
}

void DSFColorSampler::dismiss()
{
    close();
    showPointer();
}
