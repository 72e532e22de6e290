#pragma once

#include <QLineEdit>

// An editable single-line field on a clear background with the caret in the
// accent colour.
class QXTextField : public QLineEdit {
    Q_OBJECT
  public:
    explicit QXTextField(QWidget *parent = nullptr);

    static QColor caretColor();

  protected:
    void paintEvent(QPaintEvent *event) override;
};
