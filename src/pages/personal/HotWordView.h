#pragma once

#include "pages/personal/HotWordCellView.h"
#include "ui/QXBaseView.h"

#include <QString>

class CommandWordTable;
class QXCommandViewModel;
class QXHotWordViewModel;

// Posted after hot words were created; the hot-word list reloads.
inline const QString kUpdateHotWordListNotification = QStringLiteral("kUpdateHotWordListNotification");

// The hot-word list: the user's hot words, at least ten striped rows, each
// with a delete button that deletes without asking.
class HotWordView : public QXBaseView, public HotWordCellViewDelegate {
    Q_OBJECT
  public:
    // Null collaborators use the shared store and hot-word list.
    explicit HotWordView(QXCommandViewModel *commands = nullptr, QXHotWordViewModel *hotWords = nullptr,
                         QWidget *parent = nullptr);
    ~HotWordView() override;

    void configUI() override;
    void configData() override;
    void hotWordCellViewDeleteBtnClickedWithModel(HotWordCellView *cell, const QXVoiceCommandItemPtr &model) override;

    CommandWordTable *tableView() const { return m_tableView; }
    HotWordCellView *cellAt(qint64 row) const;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXCommandViewModel *m_commands;
    QXHotWordViewModel *m_hotWords;
    CommandWordTable *m_tableView = nullptr;
};
