#pragma once

#include "ui/QXBaseViewController.h"

class QXLabel;

// A settings page that so far shows only its title; the page's own content
// is built on top of it. The title follows the UI language.
class QXTitledPage : public QXBaseViewController {
    Q_OBJECT
  public:
    // titleKey: the Chinese source text of the title.
    explicit QXTitledPage(const QString &titleKey, QWidget *parent = nullptr);

    QString titleKey() const { return m_titleKey; }
    QXLabel *titleLabel() const { return m_titleLabel; }

    void configUI() override;
    void configTitle() override;

  protected:
    void viewDidLoad() override;

  private:
    QString m_titleKey;
    QXLabel *m_titleLabel = nullptr;
};
