/*
 * A left-menu row built from a lazily created icon label and title label, both laid out by
 * layoutParts whenever either is created, the row is resized or shown, or the reading direction
 * changes. The icon's picture is decoded only while the row is visible: setImageName clears
 * m_imageShown when hidden, and showEvent decodes it later. The title's height is measured only
 * once the row is on screen.
 */
#include "ui/QXTabItem.h"

#include "ui/ImageMM.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXReadingDirection.h"

#include <algorithm>

namespace {
constexpr int kIconSize = 24;
constexpr int kIconLeft = 24;
constexpr int kTitleGap = 5;
constexpr int kTitleHeight = 20;
} // namespace

QXTabItem::QXTabItem(QWidget *parent) : QXButton(parent)
{
    // Registers layoutParts as the callback to run when the reading direction changes.
    QXReadingDirection::followDirection(this, [this] { layoutParts(); });
    // Keeps the button's own title empty; the title label carries the text instead.
    setTitle(QString());
    // Creates both parts now, so that layoutParts positions them before the first resize.
    imageView();
    titleLabel();
}

QLabel *QXTabItem::imageView()
{
    if (m_imageView == nullptr) {
        m_imageView = new QLabel(this);
        m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_imageView->setAlignment(Qt::AlignCenter);
        layoutParts();
    }
    return m_imageView;
}

QXLabel *QXTabItem::titleLabel()
{
    if (m_titleLabel == nullptr) {
        m_titleLabel = new QXLabel(this);
        m_titleLabel->setFont(QXFont::systemFontOfSize(14));
        m_titleLabel->setTextColor(QColor(38, 12, 12));
        m_titleLabel->setAlignment(Qt::AlignLeft);
        layoutParts();
    }
    return m_titleLabel;
}

void QXTabItem::setImageName(const QString &name)
{
    m_imageName = name;
    m_imageShown = false;
    if (isVisible())
        showImage();
}

void QXTabItem::showImage()
{
    m_imageShown = true;
    const QPixmap image = ImageMM::imageNamed(m_imageName);
    // The picture is scaled to 24 x 24 times the device pixel ratio, keeping its aspect (ratio 2
    // gives at most 48 x 48 pixels). A null pixmap is set unscaled.
    imageView()->setPixmap(image.isNull() ? image
                                          : image.scaled(QSize(kIconSize, kIconSize) * image.devicePixelRatio(),
                                                         Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void QXTabItem::showEvent(QShowEvent *event)
{
    if (!m_imageShown)
        showImage();
    QXButton::showEvent(event);
    // The title's height was left at its usual one while hidden.
    layoutParts();
}

void QXTabItem::setTitleName(const QString &name)
{
    m_titleName = name;
    titleLabel()->setText(name);
}

void QXTabItem::setTitleColor(const QColor &color)
{
    // An invalid colour is ignored, so the button and the label keep their current colour.
    if (!color.isValid())
        return;
    QXButton::setTitleColor(color);
    titleLabel()->setTextColor(color);
}

void QXTabItem::resizeEvent(QResizeEvent *event)
{
    QXButton::resizeEvent(event);
    layoutParts();
}

void QXTabItem::layoutParts()
{
    // Centres the icon vertically; a height of 44 puts its top at 10.
    const int iconTop = (height() - kIconSize) / 2;
    if (m_imageView)
        m_imageView->setGeometry(kIconLeft, iconTop, kIconSize, kIconSize);
    if (m_titleLabel) {
        // 24 + 24 + 5 puts the title at x = 53; its width is whatever is left of the row, never
        // below 0.
        const int left = kIconLeft + kIconSize + kTitleGap;
        // Taller where a script's marks need it. Measuring loads the fonts, so
        // a row not yet on screen (the main window is built hidden at launch)
        // waits until it is shown.
        const int titleHeight = isVisible() ? std::max(kTitleHeight, m_titleLabel->sizeHint().height()) : kTitleHeight;
        // For a height of 44 and a measured title of 26, the title's top is (44 - 26) / 2 = 9.
        m_titleLabel->setGeometry(left, (height() - titleHeight) / 2, qMax(0, width() - left), titleHeight);
    }
    // Runs after every child has its geometry.
    QXReadingDirection::mirrorChildren(this);
}
