/*
 * Shows one custom voice command as a row: type icon, spoken word, its target and edit and delete
 * buttons. setModel shows or hides the parts, fills in the icon, word and target, and for shortcut
 * commands swaps the target label for a shortcut display that cannot be clicked. layoutParts
 * places everything from the row's height and right edge and cuts the target text to the room
 * left, on every resize and every new model. The two buttons hand the row and its command to the
 * delegate.
 */
#include "pages/personal/CommandWordCellView.h"

#include "pages/QXPagesResources.h"
#include "pages/personal/CommandWordRowView.h"
#include "pages/shortcut/MASShortcutView.h"
#include "ui/ImageMM.h"
#include "ui/QXButton.h"
#include "ui/QXLabel.h"

#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QColor kTextColor(38, 12, 12);
// The side of both icon buttons, also used to place them.
constexpr int kButtonSize = 40;

QXLabel *textLabel(QWidget *parent)
{
    auto *label = new QXLabel(parent);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    label->setTextColor(kTextColor);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QXButton *iconButton(const QString &image, QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setImage(ImageMM::imageNamed(image));
    button->setFixedSize(kButtonSize, kButtonSize);
    return button;
}

// The shortcut a shortcut command's target names: a JSON object with an
// integer "keyCode" and, optionally, "modifierFlags". Anything else names
// none, so the display stays empty rather than showing a key that was never
// recorded.
std::optional<MASShortcut> shortcutOf(const QString &target)
{
    // An empty target names no shortcut.
    if (target.isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(target.toUtf8());
    const QJsonObject object = document.object();
    // object() of an array or invalid JSON is empty, so the isObject test covers both; keyCode
    // must be a JSON number. {"keyCode":12} gives key code 12 with modifierFlags 0, since a
    // missing value reads as 0.
    if (!document.isObject() || !object.value(QLatin1String("keyCode")).isDouble())
        return std::nullopt;
    return MASShortcut::shortcutWithKeyCode(quint16(object.value(QLatin1String("keyCode")).toInteger()),
                                            quint64(object.value(QLatin1String("modifierFlags")).toInteger()));
}

} // namespace

QString CommandWordCellView::typeIconName(qint64 typeIndex)
{
    // Type index 0 gives "4_commandType1_icon".
    return QStringLiteral("4_commandType%1_icon").arg(typeIndex + 1);
}

CommandWordCellView::CommandWordCellView(QWidget *parent) : QWidget(parent)
{
    // The resources are set up before images are looked up by name below.
    QXPagesResources::initialize();
    m_typeImageView = new QLabel(this);
    m_typeImageView->setFixedSize(24, 24);
    m_typeImageView->setScaledContents(true);
    m_wordLabel = textLabel(this);
    m_contentLabel = textLabel(this);
    m_editBtn = iconButton(QStringLiteral("4_command_edit_gray_icon"), this);
    connect(m_editBtn, &QAbstractButton::clicked, this, &CommandWordCellView::editBtnClicked);
    m_delBtn = iconButton(QStringLiteral("4_command_delete_icon"), this);
    connect(m_delBtn, &QAbstractButton::clicked, this, &CommandWordCellView::delBtnClicked);
    layoutParts();
}

void CommandWordCellView::makeShortcutsView()
{
    // Built once and reused by later setModel calls.
    if (m_shortcutsView)
        return;
    m_shortcutsView = new MASShortcutView(this);
    m_shortcutsView->setStyle(MASShortcutView::kFlatStyle);
    m_shortcutsView->setFixedSize(100, 22);
    // Two covers without an action take every click, so the display only
    // shows the shortcut and never starts recording.
    m_clearCover = new QXButton(m_shortcutsView);
    m_clearCover->setFocusPolicy(Qt::NoFocus);
    // The cover spans the left 80 pixels, and the shade paints a solid 20-pixel block over the
    // right edge of the display.
    m_clearCover->setGeometry(0, 0, 100 - 20, 22);
    m_shadeView = new QXButton(m_shortcutsView);
    m_shadeView->setFocusPolicy(Qt::NoFocus);
    m_shadeView->setBackgroundColor(Qt::white);
    m_shadeView->setGeometry(100 - 20, 0, 20, 22);
    layoutParts();
}

void CommandWordCellView::setModel(const QXVoiceCommandItemPtr &model)
{
    m_model = model;
    makeShortcutsView();
    // A null model hides every part, leaving only the row behind.
    const bool shown = model != nullptr;
    for (QWidget *part :
         {static_cast<QWidget *>(m_typeImageView), static_cast<QWidget *>(m_wordLabel),
          static_cast<QWidget *>(m_contentLabel), static_cast<QWidget *>(m_editBtn), static_cast<QWidget *>(m_delBtn)})
        part->setVisible(shown);
    // The shortcut display stays hidden unless the command is a shortcut.
    m_shortcutsView->setVisible(false);
    // Cleared so a reused row cannot keep the previous target.
    m_contentText.clear();
    if (!model) {
        m_contentLabel->clear();
        return;
    }
    m_typeImageView->setPixmap(ImageMM::imageNamed(typeIconName(model->typeIndex())));
    m_wordLabel->setText(model->customCmd());
    m_contentText = model->customName();
    // For a shortcut the target string is parsed as JSON and shown in the display; the shade takes
    // the stripe of m_row, so the row must already be set.
    if (model->typeIndex() == QXVoiceCommandItem::Shortcuts) {
        m_contentLabel->setVisible(false);
        m_shortcutsView->setVisible(true);
        m_shortcutsView->setShortcutValue(shortcutOf(model->customName()));
        m_shadeView->setBackgroundColor(CommandWordRowView::stripeColor(m_row));
    }
    // Layout cuts the new target to the label's width.
    layoutParts();
}

void CommandWordCellView::editBtnClicked()
{
    if (m_delegate)
        m_delegate->commandWordCellViewEditBtnClickedWithModel(this, m_model);
}

void CommandWordCellView::delBtnClicked()
{
    if (m_delegate)
        m_delegate->commandWordCellViewDeleteBtnClickedWithModel(this, m_model);
}

void CommandWordCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void CommandWordCellView::layoutParts()
{
    const int h = height();
    // With a row 60 high the 24-pixel icon sits at y 18.
    auto centred = [h](int size) { return (h - size) / 2; };
    m_typeImageView->move(20, centred(24));
    // Word column starts at 59 and is 120 wide; the target column starts at 194.
    const int wordLeft = 20 + 24 + 15;
    m_wordLabel->setGeometry(wordLeft, centred(22), 120, 22);
    m_delBtn->move(width() - 20 - kButtonSize, centred(kButtonSize));
    m_editBtn->move(m_delBtn->x() - 5 - kButtonSize, centred(kButtonSize));
    const int targetLeft = wordLeft + 120 + 15;
    // A row 600 wide puts delete at x 540 and edit at 495, leaving 495 - 10 - 194 = 291 for the
    // target, whose text is cut to 287.
    const int targetWidth = std::max(0, m_editBtn->x() - 10 - targetLeft);
    m_contentLabel->setGeometry(targetLeft, centred(22), targetWidth, 22);
    // The label draws its text 2 points inside each edge.
    m_contentLabel->setText(
        QFontMetrics(m_contentLabel->font()).elidedText(m_contentText, Qt::ElideRight, std::max(0, targetWidth - 4)));
    if (m_shortcutsView)
        m_shortcutsView->move(targetLeft, centred(22));
}
