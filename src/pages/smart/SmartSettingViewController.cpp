/*
 * Builds the smart settings page once. The page is white, with a vertical scroll area 50 below its
 * top. The scroll area's fixed-size document holds the five rows in a column: 40 apart, inset 44
 * from the leading edge, with a trailing stretch. The controller tracks the column's total height
 * itself: configUI sums the row heights and gaps, and refreshUI swaps the input row's old height
 * for its new one when that row calls back. fitDocument sizes the document to that total or to the
 * viewport, whichever is taller, and it runs again whenever the viewport resizes.
 */
#include "pages/smart/SmartSettingViewController.h"

#include "pages/QXPagesResources.h"
#include "pages/smart/HyperTranslateView.h"
#include "pages/smart/SearchEngineView.h"
#include "pages/smart/SnipTranslateView.h"
#include "pages/smart/TranslateSettingView.h"
#include "ui/MMMake.h"
#include "ui/QXPlacedParts.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXVerticalScrollArea.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

SmartSettingViewController::SmartSettingViewController(QWidget *parent)
    : SmartSettingViewController(Collaborators{}, parent)
{
}

SmartSettingViewController::SmartSettingViewController(Collaborators collaborators, QWidget *parent)
    : QXBaseViewController(parent), m_collaborators(std::move(collaborators))
{
    QXReadingDirection::followDirection(this, [this] {
        // A direction change can arrive before the column exists, and then there is nothing to
        // inset.
        if (m_contentView)
            setRowInset(m_contentView->layout());
    });
    QXPagesResources::initialize();
}

void SmartSettingViewController::viewDidLoad()
{
    QXBaseViewController::viewDidLoad();
    configUI();
}

void SmartSettingViewController::buildContentView()
{
    // The page is built once; later calls keep the existing rows.
    if (m_contentView)
        return;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, kScrollTop, 0, 0);
    m_scrollView = new QXVerticalScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The document keeps the size the page gives it: the viewport's width
    // and the taller of the rows' needs and the viewport.
    m_scrollView->setWidgetResizable(false);
    m_scrollView->viewport()->setAutoFillBackground(false);
    // The filter lets viewport resizes refit the document.
    m_scrollView->viewport()->installEventFilter(this);
    page->addWidget(m_scrollView);

    m_contentView = new QWidget;
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setStyleSheet(QStringLiteral("#contentView { background: transparent; }"));
    auto *column = new QVBoxLayout(m_contentView);
    setRowInset(column);
    column->setSpacing(kRowGap);
    // The stretch stays last because addRow inserts before it, so rows keep their order and spare
    // height gathers under the last row.
    column->addStretch(1);
    m_scrollView->setWidget(m_contentView);
    // Activating the page layout first gives the viewport its real width before the document is
    // sized to it.
    page->activate();
    m_contentView->resize(m_scrollView->viewport()->width(), 0);
}

void SmartSettingViewController::addRow(QWidget *row, double height)
{
    auto *column = static_cast<QVBoxLayout *>(m_contentView->layout());
    // A fixed height makes the column give the row exactly the height it reported.
    row->setFixedHeight(int(height));
    // count() - 1 is the stretch's index.
    column->insertWidget(column->count() - 1, row);
    m_rows.append(row);
}

void SmartSettingViewController::configUI()
{
    // A second call does nothing, because the rows exist once the input row does.
    if (m_inputView)
        return;
    buildContentView();

    m_inputView = new InputSettingView(m_collaborators.receiverIds, m_collaborators.binder, m_contentView);
    addRow(m_inputView, m_inputView->viewHeight());
    m_lastInputViewHeight = m_inputView->viewHeight();
    // The block checks that the controller still exists before refreshing it.
    QPointer<SmartSettingViewController> self(this);
    m_inputView->setRefreshUIBlock([self] {
        if (self)
            self->refreshUI();
    });

    auto *translate = new TranslateSettingView(m_contentView);
    addRow(translate, translate->viewHeight());
    auto *hyper = new HyperTranslateView(m_contentView);
    addRow(hyper, hyper->viewHeight());
    auto *snip = new SnipTranslateView(m_collaborators.snipAction, m_collaborators.binder, m_contentView);
    snip->setSwitchChanged(m_collaborators.snipSwitchChanged);
    addRow(snip, snip->viewHeight());
    auto *engine = new SearchEngineView(m_contentView);
    addRow(engine, engine->viewHeight());

    // Four gaps separate five rows, adding 4 × 40 = 160 to the rows' own heights.
    m_lastScrollViewHeight = m_inputView->viewHeight() + translate->viewHeight() + hyper->viewHeight() +
                             snip->viewHeight() + engine->viewHeight() + 4 * kRowGap;
    fitDocument();
    MMMake::scrollToTop(m_scrollView);
}

void SmartSettingViewController::refreshUI()
{
    const double height = m_inputView->viewHeight();
    // Only the input row changes height. Example: growing from 276 (4 × 69) to 483 (7 × 69) raises
    // the total by 207.
    m_lastScrollViewHeight = m_lastScrollViewHeight - m_lastInputViewHeight + height;
    m_lastInputViewHeight = height;
    // The document is resized first and the row's height second, so the activated column lays the
    // rows out in the document's new size.
    fitDocument();
    m_inputView->setFixedHeight(int(height));
    m_contentView->layout()->activate();
    MMMake::scrollToTop(m_scrollView);
}

void SmartSettingViewController::fitDocument()
{
    const QSize viewport = m_scrollView->viewport()->size();
    // Example: a 800 × 600 viewport with a total of 1000 gives an 800 × 1000 document that
    // scrolls. A total of 500 gives 800 × 600 with nothing to scroll.
    m_contentView->resize(viewport.width(), qMax(int(m_lastScrollViewHeight), viewport.height()));
}

QSize SmartSettingViewController::minimumSizeHint() const
{
    QSize hint = QXBaseViewController::minimumSizeHint();
    if (!m_scrollView)
        return hint;
    int rows = 0;
    for (const QWidget *row : m_rows)
        rows = std::max(rows, QXPlacedParts::reach(row).width());
    // The hint is the inset, plus the widest row's placed parts, plus the scroll bar's width, and
    // never less than the base hint.
    hint.setWidth(std::max(hint.width(), kRowInset + rows + m_scrollView->verticalScrollBar()->sizeHint().width()));
    return hint;
}

void SmartSettingViewController::setRowInset(QLayout *column) const
{
    // The rows stand in from the edge they start at: a layout keeps its
    // left and right margins whatever the reading direction.
    column->setContentsMargins(isRightToLeft() ? 0 : kRowInset, 0, isRightToLeft() ? kRowInset : 0, 0);
}

bool SmartSettingViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scrollView && watched == m_scrollView->viewport() && event->type() == QEvent::Resize)
        fitDocument();
    // The event is only observed, never consumed, so the viewport still gets it.
    return QXBaseViewController::eventFilter(watched, event);
}
