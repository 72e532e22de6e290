#pragma once

#include "ui/QXTextField.h"

// The password field: typed characters show as dots.
class QXSecureTextField : public QXTextField {
    Q_OBJECT
  public:
    explicit QXSecureTextField(QWidget *parent = nullptr);
};
