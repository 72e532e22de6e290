#pragma once

#include "voice/QXVoiceCommandItem.h"

#include <QWidget>

class HotWordCellView;
class QXButton;
class QXLabel;

// Receives a hot-word row's delete button; does nothing unless overridden.
class HotWordCellViewDelegate {
  public:
    virtual ~HotWordCellViewDelegate() = default;
    virtual void hotWordCellViewDeleteBtnClickedWithModel(HotWordCellView *, const QXVoiceCommandItemPtr &) {}
};

// One row of the hot-word list: the word, cut at its tail, and a delete
// button; a row without a hot word shows nothing.
class HotWordCellView : public QWidget {
    Q_OBJECT
  public:
    explicit HotWordCellView(QWidget *parent = nullptr);

    QXVoiceCommandItemPtr model() const { return m_model; }
    void setModel(const QXVoiceCommandItemPtr &model);
    HotWordCellViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(HotWordCellViewDelegate *delegate) { m_delegate = delegate; }
    void delBtnClicked();

    QXLabel *contentLabel() const { return m_contentLabel; }
    QXButton *delBtn() const { return m_delBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutParts();

    QXVoiceCommandItemPtr m_model;
    HotWordCellViewDelegate *m_delegate = nullptr;
    QXLabel *m_contentLabel = nullptr;
    QXButton *m_delBtn = nullptr;
};
