/*
 * Builds the software page once: under a 50-pixel top margin, a vertical scroll area holds a
 * content widget with the language row above the about row. Both rows' heights are read right
 * after they are made and then frozen with setFixedHeight. The content height is their sum plus
 * 80, but never less than kMinimumContentHeight. An event filter on the content widget places the
 * rows again on resize or a change of reading direction. makeAboutView is virtual and receives the
 * Collaborators given to the constructor.
 */
#include "pages/software/SoftwareManagerViewController.h"

#include "pages/software/SystemLanguageView.h"
#include "ui/MMMake.h"
#include "ui/QXPlacedParts.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXVerticalScrollArea.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTopGap = 50;
constexpr int kRowLeft = 44;
constexpr int kFirstRowTop = 40;
constexpr int kRowGap = 40;

} // namespace

// Empty Collaborators, so the about row uses only shared instances.
SoftwareManagerViewController::SoftwareManagerViewController(QWidget *parent)
    : SoftwareManagerViewController(AboutMouseView::Collaborators{}, parent)
{
}

SoftwareManagerViewController::SoftwareManagerViewController(AboutMouseView::Collaborators about, QWidget *parent)
    : QXBaseViewController(parent), m_about(std::move(about))
{
    // The palette's Window colour only shows because autoFillBackground is turned on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void SoftwareManagerViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
}

void SoftwareManagerViewController::configUI()
{
    // A second call returns here, so the page is built at most once.
    if (m_scrollView)
        return;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTopGap, 0, 0);
    m_scrollView = new QXVerticalScrollArea(this);
    m_scrollView->setObjectName(QStringLiteral("softwareScrollView"));
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scrollView);

    // Made without a parent. setWidget later gives it to the scroll area.
    m_contentView = new QWidget;
    m_contentView->setObjectName(QStringLiteral("softwareContentView"));

    m_languageView = new SystemLanguageView(m_contentView);
    const int languageHeight = int(m_languageView->viewHeight());

    m_aboutView = makeAboutView(m_contentView);
    // Read once, right after the row is made.
    const int aboutHeight = int(m_aboutView->viewHeight());

    m_languageView->setFixedHeight(languageHeight);
    m_aboutView->setFixedHeight(aboutHeight);
    // With a language row of 99 and an about row of 274, the sum 99 + 274 + 80 = 453 is raised to
    // 650.
    m_contentView->setFixedHeight(std::max(languageHeight + aboutHeight + 2 * kRowGap, kMinimumContentHeight));
    placeRows();
    // The rows reach the content's far edge as the page is resized.
    m_contentView->installEventFilter(this);
    // Handed over only after it is sized and filled, with its rows already placed.
    m_scrollView->setWidget(m_contentView);
    MMMake::scrollToTop(m_scrollView);
}

bool SoftwareManagerViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Acts only on the content widget's resize or direction events. Every event still reaches the
    // base filter.
    if (watched == m_contentView && (event->type() == QEvent::Resize || QXReadingDirection::changesDirection(event)))
        placeRows();
    return QXBaseViewController::eventFilter(watched, event);
}

QSize SoftwareManagerViewController::minimumSizeHint() const
{
    QSize hint = QXBaseViewController::minimumSizeHint();
    if (!m_scrollView)
        return hint;
    // The wider of the two rows, plus the 44-pixel indent and the scroll bar's own width. An about
    // row of 280 gives 324 plus the bar.
    const int rows = std::max(QXPlacedParts::reach(m_languageView).width(), m_aboutView->minimumSizeHint().width());
    hint.setWidth(std::max(hint.width(), kRowLeft + rows + m_scrollView->verticalScrollBar()->sizeHint().width()));
    return hint;
}

void SoftwareManagerViewController::placeRows()
{
    // The rows stand kRowLeft in from the edge they start at.
    const int width = std::max(0, m_contentView->width() - kRowLeft);
    m_languageView->setGeometry(kRowLeft, kFirstRowTop, width, m_languageView->height());
    // The about row's top is the language row's height plus 80. With a height of 99 it starts at
    // 179, which leaves 40 pixels below the language row, since that row starts at 40.
    m_aboutView->setGeometry(kRowLeft, m_languageView->height() + kRowGap * 2, width, m_aboutView->height());
    QXReadingDirection::mirrorChildren(m_contentView);
}

AboutMouseView *SoftwareManagerViewController::makeAboutView(QWidget *content)
{
    // Gets a copy of the stored Collaborators, so the page keeps its own.
    return new AboutMouseView(m_about, content);
}
