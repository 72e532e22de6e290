/*
 * A card where up to ten hot words are typed, one per line, and sent together as one phrase
 * command. Each line is an AddHotWordCellView in a CommandWordTable, and its callbacks record
 * which row is being edited, store the row's text in m_dataArr when editing ends and move the
 * cursor on Return. createBtnClicked stores the line still being edited, packs the non-empty lines
 * into a compact JSON array and asks the command store to create the command. On success the card
 * empties its lines and posts a notification so hot-word lists update.
 */
#include "pages/personal/AddHotWordView.h"

#include "cloud/QXNetError.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "pages/personal/CommandWordRowView.h"
#include "pages/personal/HotWordView.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"
#include "voice/QXCommandViewModel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

// The number of lines, and so the size of m_dataArr after each reset.
constexpr int kLines = 10;
const QColor kGrey(112, 112, 112);

} // namespace

AddHotWordCellView::AddHotWordCellView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 5, 0);
    m_contentField = new QXTextField(this);
    QFont font = m_contentField->font();
    font.setPixelSize(16);
    m_contentField->setFont(font);
    m_contentField->setFrame(false);
    m_contentField->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = m_contentField->palette();
    palette.setColor(QPalette::Text, QColor(38, 12, 12));
    palette.setColor(QPalette::Base, Qt::transparent);
    m_contentField->setPalette(palette);
    // The filter sees the field's focus and key events before the field does.
    m_contentField->installEventFilter(this);
    layout->addWidget(m_contentField);
}

AddHotWordCellView::~AddHotWordCellView()
{
    // A line that goes while it has the focus must not report into a card
    // that is rebuilding its lines.
    m_contentField->removeEventFilter(this);
}

void AddHotWordCellView::setStringValue(const QString &value)
{
    m_stringValue = value;
    // A null value shows as empty text.
    m_contentField->setText(value.isNull() ? QString() : value);
}

void AddHotWordCellView::endEditing()
{
    // Runs on focus-out and from createBtnClicked; without an end block the text goes nowhere.
    if (m_inputEnd)
        m_inputEnd(m_contentField->text());
}

bool AddHotWordCellView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contentField) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (m_inputBegin)
                m_inputBegin();
            break;
        case QEvent::FocusOut:
            endEditing();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Return and keypad Enter are swallowed by returning true, so the field never gets
            // them; the newline block moves the cursor instead.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (m_insertNewline)
                    m_insertNewline();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

AddHotWordView::AddHotWordView(QXCommandViewModel *commands, QWidget *parent) : QXBaseView(parent), m_commands(commands)
{
    // A shadow with no offset surrounds the card evenly.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(112, 112, 112, 128));
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    setGraphicsEffect(shadow);
    // configTitle comes last because it sets text on the label and button that configUI creates.
    configUI();
    configData();
    configTitle();
}

AddHotWordView::~AddHotWordView()
{
    // A line losing the focus stores its text: let it happen while the
    // lines' store is still there, not while the widget goes.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

void AddHotWordView::configUI()
{
    // A second call only resets the stored words and the row, since the widgets are built once.
    m_currentInputRow = 0;
    resetData();
    if (m_tableView)
        return;
    m_tipLabel = new QXLabel(this);
    QFont font = m_tipLabel->font();
    font.setPixelSize(12);
    m_tipLabel->setFont(font);
    m_tipLabel->setTextColor(kGrey);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_createBtn = new QXButton(this);
    m_createBtn->setBackgroundColor(QColor(12, 165, 192));
    m_createBtn->setCornerRadius(4);
    m_createBtn->setTitleColor(Qt::white);
    m_createBtn->setFixedSize(85, 31);
    connect(m_createBtn, &QAbstractButton::clicked, this, &AddHotWordView::createBtnClicked);
    m_tableView = new CommandWordTable(40, this);
    reloadData();
    layoutParts();
}

void AddHotWordView::configTitle()
{
    m_tipLabel->setText(rozAppLocalizedString(QStringLiteral("点击此处添加热词,每行一个")));
    m_createBtn->setTitle(rozAppLocalizedString(QStringLiteral("创建")));
    layoutParts();
}

void AddHotWordView::resetData()
{
    // Ten empty strings; m_isClear makes end blocks ignore text until a line gains focus, so a
    // focus-out during a reset cannot write old text back.
    m_dataArr = QStringList(kLines, QString(""));
    m_isClear = true;
}

void AddHotWordView::reloadData()
{
    // Lines keep their callbacks and may report after the card is gone, so the callbacks go
    // through a guarded pointer.
    QPointer<AddHotWordView> weak(this);
    m_tableView->reloadData(m_dataArr.size(), [this, weak](qint64 row) {
        auto *line = new AddHotWordCellView;
        // A row beyond the stored words gets an empty line.
        line->setStringValue(row < m_dataArr.size() ? m_dataArr[row] : QString(""));
        line->setInputBeginBlock([weak, row] {
            if (!weak)
                return;
            weak->m_isClear = false;
            weak->m_currentInputRow = row;
        });
        line->setInputEndBlock([weak, row](const QString &text) {
            if (weak && !weak->m_isClear && row < weak->m_dataArr.size())
                weak->m_dataArr[row] = text;
        });
        line->setInsertNewlineBlock([weak, row] {
            // Return in row 3 asks for row 4; past the last line nextTextFieldInput just ends the
            // editing.
            if (weak)
                weak->nextTextFieldInput(row + 1);
        });
        return line;
    });
}

AddHotWordCellView *AddHotWordView::lineAt(qint64 row) const
{
    return static_cast<AddHotWordCellView *>(m_tableView->cell(row));
}

void AddHotWordView::nextTextFieldInput(qint64 row)
{
    AddHotWordCellView *line = lineAt(row);
    // A null line is taken as a row past the last one.
    if (!line) {
        // Return in the last line: its editing ends and its text stays.
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        return;
    }
    // The row is scrolled into view before it gets the cursor.
    m_tableView->scrollRowToVisible(row);
    line->contentField()->setFocus(Qt::OtherFocusReason);
}

void AddHotWordView::createBtnClicked()
{
    // Focus back in the line being edited ends its editing, so what was
    // typed there without Return is stored before the lines are read.
    if (AddHotWordCellView *line = lineAt(m_currentInputRow)) {
        // A field that still has the focus gets no focus-out, so endEditing stores its text
        // directly.
        if (line->contentField()->hasFocus())
            line->endEditing();
        else
            line->contentField()->setFocus(Qt::OtherFocusReason);
    }
    // Lines "open", "", "close" become ["open","close"]; with every line empty nothing is sent.
    QJsonArray words;
    for (const QString &word : std::as_const(m_dataArr))
        if (!word.isEmpty())
            words.append(word);
    if (words.isEmpty())
        return;
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->setCustomCmd(QString::fromUtf8(QJsonDocument(words).toJson(QJsonDocument::Compact)));
    item->setTypeIndex(QXVoiceCommandItem::Phrase);
    QPointer<AddHotWordView> weak(this);
    // Without its own store the card uses the shared one.
    QXCommandViewModel &commands = m_commands ? *m_commands : QXCommandViewModel::sharedInstance();
    // The reply may come after the card is gone: the card is then left alone, but the notification
    // still goes out.
    commands.requestCreateCustomizeCmd(item, [weak](bool ok, const QVariant &result) {
        if (!ok) {
            QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("创建失败")),
                                                         QXNetError::fromResult(result).domain);
            return;
        }
        if (weak) {
            // Reset before reload, so the table is rebuilt with ten empty lines.
            weak->resetData();
            weak->reloadData();
        }
        NotificationCenter::defaultCenter().post(kUpdateHotWordListNotification);
    });
}

void AddHotWordView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // A white card with corners of radius 16; the shadow comes from the effect set in the
    // constructor.
    card.addRoundedRect(QRectF(rect()), 16, 16);
    painter.fillPath(card, Qt::white);
}

void AddHotWordView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutParts();
}

void AddHotWordView::layoutParts()
{
    // Resizes before configUI has built the parts do nothing.
    if (!m_tableView)
        return;
    m_tipLabel->setGeometry(30, 40, m_tipLabel->sizeHint().width(), 17);
    // With height 400 the button sits at y 359, and the table runs from 72 down to 344, a height
    // of 272; a very short card gives the table height 0.
    m_createBtn->move((width() - 85) / 2, height() - 10 - 31);
    const int top = 40 + 17 + 15;
    m_tableView->setGeometry(0, top, width(), std::max(0, m_createBtn->y() - 15 - top));
}
