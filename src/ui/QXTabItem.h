#pragma once

#include "ui/QXButton.h"

class QLabel;
class QXLabel;

// A left-menu row: a 24 x 24 icon 24 pt from the left edge and a 14 pt title
// 5 pt right of it. The button's own title stays empty.
class QXTabItem : public QXButton {
    Q_OBJECT
  public:
    explicit QXTabItem(QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    // The picture is decoded once the row is on screen.
    void setImageName(const QString &name);
    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name);
    // Colours the title label.
    void setTitleColor(const QColor &color) override;

    QLabel *imageView();
    QXLabel *titleLabel();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void layoutParts();
    void showImage();

    QString m_imageName;
    QString m_titleName;
    bool m_imageShown = true; // the view shows m_imageName
    QLabel *m_imageView = nullptr;
    QXLabel *m_titleLabel = nullptr;
};
