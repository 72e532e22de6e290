#pragma once

#include "ui/QXBaseView.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class CommandWordTable;
class QXButton;
class QXCommandViewModel;
class QXLabel;
class QXTextField;

// One line of the hot-word card: an editable field that reports when editing
// begins and ends and when Return is pressed (which inserts nothing).
class AddHotWordCellView : public QWidget {
    Q_OBJECT
  public:
    explicit AddHotWordCellView(QWidget *parent = nullptr);
    ~AddHotWordCellView() override;

    QString stringValue() const { return m_stringValue; }
    void setStringValue(const QString &value);
    QXTextField *contentField() const { return m_contentField; }

    void setInputBeginBlock(std::function<void()> block) { m_inputBegin = std::move(block); }
    void setInputEndBlock(std::function<void(const QString &)> block) { m_inputEnd = std::move(block); }
    void setInsertNewlineBlock(std::function<void()> block) { m_insertNewline = std::move(block); }

    // Ends the editing in progress: the end block gets the text, and the
    // line keeps its focus so editing goes on.
    void endEditing();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QXTextField *m_contentField = nullptr;
    QString m_stringValue;
    std::function<void()> m_inputBegin;
    std::function<void(const QString &)> m_inputEnd;
    std::function<void()> m_insertNewline;
};

// The hot-word card: ten lines, one word each, and a create button that
// sends every non-empty line as one hot-word entry.
class AddHotWordView : public QXBaseView {
    Q_OBJECT
  public:
    // commands: null uses the shared store.
    explicit AddHotWordView(QXCommandViewModel *commands = nullptr, QWidget *parent = nullptr);
    ~AddHotWordView() override;

    void configUI() override;
    void configTitle() override;
    void resetData();
    void createBtnClicked();
    // Moves the cursor to the line at row; past the last line the editing
    // simply ends, keeping the text.
    void nextTextFieldInput(qint64 row);

    QXLabel *tipLabel() const { return m_tipLabel; }
    CommandWordTable *tableView() const { return m_tableView; }
    QXButton *createBtn() const { return m_createBtn; }
    AddHotWordCellView *lineAt(qint64 row) const;
    const QStringList &dataArr() const { return m_dataArr; }
    qint64 currentInputRow() const { return m_currentInputRow; }
    bool isClear() const { return m_isClear; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void reloadData();
    void layoutParts();

    QXCommandViewModel *m_commands;
    QXLabel *m_tipLabel = nullptr;
    CommandWordTable *m_tableView = nullptr;
    QXButton *m_createBtn = nullptr;
    QStringList m_dataArr;
    qint64 m_currentInputRow = 0;
    bool m_isClear = true;
};
