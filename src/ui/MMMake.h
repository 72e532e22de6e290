#pragma once

#include <QObject>

class QAbstractButton;
class QAbstractScrollArea;
class QLabel;
class QTextEdit;

// Builders that create or take an object, hand it to a configuring function
// and return it, plus a few widget conveniences.
namespace MMMake {

// A new T (no parent; the caller owns it) after fn has configured it.
template <class T, class Fn> T *mm_make(Fn &&fn)
{
    T *object = new T();
    fn(object);
    return object;
}

// The same with a configuring function that takes any QObject.
template <class T, class Fn> T *mm_anyMake(Fn &&fn)
{
    T *object = new T();
    fn(static_cast<QObject *>(object));
    return object;
}

// Hands object to fn and returns it.
template <class T, class Fn> T *mm_put(T *object, Fn &&fn)
{
    fn(object);
    return object;
}

template <class T, class Fn> T *mm_anyPut(T *object, Fn &&fn)
{
    fn(static_cast<QObject *>(object));
    return object;
}

// A checkable button's on state.
bool mm_isOn(const QAbstractButton *button);
void setMm_isOn(QAbstractButton *button, bool on);

// Scroll to the first or last line; a scroll area without content does nothing.
void scrollToTop(QAbstractScrollArea *scrollView);
void scrollToBottom(QAbstractScrollArea *scrollView);

// Height of the text view's whole text laid out at width.
qreal textHeightWithWidth(const QTextEdit *textView, qreal width);
// Height the label's text needs at the label's width.
qreal textHeight(const QLabel *field);

} // namespace MMMake
