#pragma once

#include "pages/software/AboutMouseView.h"
#include "ui/QXBaseViewController.h"

class QScrollArea;
class SystemLanguageView;

// The software management page (view tag 2): the interface-language row
// over the about and firmware-update row, stacked once in a scroll view.
// The rows' heights are read when they are made; later changes of their
// contents move nothing.
class SoftwareManagerViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    static constexpr int kMinimumContentHeight = 650;

    explicit SoftwareManagerViewController(QWidget *parent = nullptr);
    // about: handed to the about row.
    explicit SoftwareManagerViewController(AboutMouseView::Collaborators about, QWidget *parent = nullptr);

    void configUI() override;

    QScrollArea *scrollView() const { return m_scrollView; }
    QWidget *contentView() const { return m_contentView; }
    SystemLanguageView *languageView() const { return m_languageView; }
    AboutMouseView *aboutView() const { return m_aboutView; }

    // Room for the rows across, with the scroll bar's beside them.
    QSize minimumSizeHint() const override;

  protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Makes the about row inside the content view.
    virtual AboutMouseView *makeAboutView(QWidget *content);

  private:
    void placeRows();
    AboutMouseView::Collaborators m_about;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_contentView = nullptr;
    SystemLanguageView *m_languageView = nullptr;
    AboutMouseView *m_aboutView = nullptr;
};
