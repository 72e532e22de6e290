/*
 * A text field that sets password echo mode once, at construction.
 */
#include "ui/QXSecureTextField.h"

QXSecureTextField::QXSecureTextField(QWidget *parent) : QXTextField(parent)
{
    setEchoMode(QLineEdit::Password);
}
