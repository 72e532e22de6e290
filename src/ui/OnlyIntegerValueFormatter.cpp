/*
 * A QValidator that answers Acceptable for the empty text or one optionally signed integer with
 * surrounding white space. For anything else it calls the beep callback, then answers Invalid.
 */
#include "ui/OnlyIntegerValueFormatter.h"

#include <QApplication>
#include <QRegularExpression>

OnlyIntegerValueFormatter::OnlyIntegerValueFormatter(QObject *parent)
    : QValidator(parent), m_beep([] { QApplication::beep(); })
{
}

bool OnlyIntegerValueFormatter::isPartialStringValid(const QString &text)
{
    // For example, " -42 " passes, while "4.2", "+" and "1 2" do not.
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return text.isEmpty() || integer.match(text).hasMatch();
}

QValidator::State OnlyIntegerValueFormatter::validate(QString &input, int &) const
{
    if (isPartialStringValid(input))
        return Acceptable;
    if (m_beep)
        m_beep();
    return Invalid;
}
