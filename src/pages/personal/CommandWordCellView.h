#pragma once

#include "voice/QXVoiceCommandItem.h"

#include <QPointer>
#include <QWidget>

class CommandWordCellView;
class MASShortcutView;
class QLabel;
class QXButton;
class QXLabel;

// Receives the edit and delete buttons of a command row; both do nothing
// unless overridden.
class CommandWordCellViewDelegate {
  public:
    virtual ~CommandWordCellViewDelegate() = default;
    virtual void commandWordCellViewEditBtnClickedWithModel(CommandWordCellView *, const QXVoiceCommandItemPtr &) {}
    virtual void commandWordCellViewDeleteBtnClickedWithModel(CommandWordCellView *, const QXVoiceCommandItemPtr &) {}
};

// One custom voice command in the command list: type icon, spoken word, the
// target (a path, address or text cut at its tail, or a shortcut shown by a
// read-only shortcut display) and edit and delete buttons. Without a command
// it shows nothing, leaving the row's stripe.
class CommandWordCellView : public QWidget {
    Q_OBJECT
  public:
    explicit CommandWordCellView(QWidget *parent = nullptr);

    // The host sets the row before the model: the shortcut's shade takes the
    // row's stripe colour when the model is set.
    qint64 row() const { return m_row; }
    void setRow(qint64 row) { m_row = row; }
    QXVoiceCommandItemPtr model() const { return m_model; }
    void setModel(const QXVoiceCommandItemPtr &model);
    CommandWordCellViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CommandWordCellViewDelegate *delegate) { m_delegate = delegate; }

    void editBtnClicked();
    void delBtnClicked();

    QLabel *typeImageView() const { return m_typeImageView; }
    QXLabel *wordLabel() const { return m_wordLabel; }
    QXLabel *contentLabel() const { return m_contentLabel; }
    // The target in full; the label shows it cut to its width.
    QString contentText() const { return m_contentText; }
    MASShortcutView *shortcutsView() const { return m_shortcutsView; }
    QXButton *shadeView() const { return m_shadeView; }
    QXButton *editBtn() const { return m_editBtn; }
    QXButton *delBtn() const { return m_delBtn; }

    // The image name of a type ("4_commandType<typeIndex + 1>_icon").
    static QString typeIconName(qint64 typeIndex);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void makeShortcutsView();
    void layoutParts();

    QXVoiceCommandItemPtr m_model;
    CommandWordCellViewDelegate *m_delegate = nullptr;
    qint64 m_row = 0;
    QString m_contentText;
    QLabel *m_typeImageView = nullptr;
    QXLabel *m_wordLabel = nullptr;
    QXLabel *m_contentLabel = nullptr;
    MASShortcutView *m_shortcutsView = nullptr;
    QXButton *m_clearCover = nullptr;
    QXButton *m_shadeView = nullptr;
    QXButton *m_editBtn = nullptr;
    QXButton *m_delBtn = nullptr;
};
