/*
 * Widget helpers: reading and setting a button's checked state, moving a scroll area's vertical
 * bar to either end, and measuring text height for a text view at a given width or for a label at
 * its own width.
 */
#include "ui/MMMake.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace MMMake {

namespace {

bool hasContent(QAbstractScrollArea *scrollView)
{
    // A QScrollArea with no widget set has nothing to scroll.
    if (auto *area = qobject_cast<QScrollArea *>(scrollView))
        return area->widget() != nullptr;
    // Any other scroll area counts as having content whenever it is non-null.
    return scrollView != nullptr;
}

} // namespace

bool mm_isOn(const QAbstractButton *button)
{
    return button->isChecked();
}

void setMm_isOn(QAbstractButton *button, bool on)
{
    button->setChecked(on);
}

void scrollToTop(QAbstractScrollArea *scrollView)
{
    if (!hasContent(scrollView))
        return;
    scrollView->verticalScrollBar()->setValue(scrollView->verticalScrollBar()->minimum());
}

void scrollToBottom(QAbstractScrollArea *scrollView)
{
    if (!hasContent(scrollView))
        return;
    scrollView->verticalScrollBar()->setValue(scrollView->verticalScrollBar()->maximum());
}

qreal textHeightWithWidth(const QTextEdit *textView, qreal width)
{
    // Measures a clone, so changing its margin and width never lays out the visible view again;
    // unique_ptr frees the clone on return.
    std::unique_ptr<QTextDocument> document(textView->document()->clone());
    // A margin of 0 measures only the text, without the document's padding.
    document->setDocumentMargin(0);
    document->setDefaultFont(textView->font());
    document->setTextWidth(width);
    return document->documentLayout()->documentSize().height();
}

qreal textHeight(const QLabel *field)
{
    const int flags = int(field->alignment()) | (field->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The 1000-pixel height only gives the width a frame to wrap in; the text wraps only when the
    // label itself word-wraps.
    return field->fontMetrics().boundingRect(QRect(0, 0, field->width(), 1000), flags, field->text()).height();
}

} // namespace MMMake
