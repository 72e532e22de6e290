/*
 * Builds and runs the command editor sheet: a dimming layer over the host and a fixed-width card
 * with the type drop-down, the command word and a target, which is either text (with a file or
 * folder chooser) or a recorded shortcut. The static open functions create the sheet, load it
 * through setModel and show it. createBtnClicked checks the fields, then either writes the key
 * function's attr0 or sends a create (or a delete then a create) through the command store. A
 * shared Pending record carries the host's finish block past the sheet's own deletion, and
 * finishWith makes sure the host hears at most once. layoutCard places everything again after each
 * resize, language or direction change.
 */
#include "pages/keys/AddCommandView.h"

#include "cloud/QXNetError.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"
#include "pages/shortcut/MASShortcut.h"
#include "pages/shortcut/MASShortcutView.h"
#include "platform/FolderChooser.h"
#include "platform/Service.h"
#include "platform/ShortcutBinder.h"
#include "ui/ImageMM.h"
#include "ui/QXBackGroundView.h"
#include "ui/QXButton.h"
#include "ui/QXFollowHostSize.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXPopUpButton.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXTextField.h"
#include "voice/QXCommandViewModel.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QResizeEvent>
#include <QUrl>

#include <algorithm>

namespace {

const QColor kCaption(38, 12, 12);
const QColor kFieldText(116, 116, 116);
const QColor kButton(12, 165, 192);
// Card sizes: the voice command card is 410 high; the key-target card has no word row and is 330
// high.
constexpr int kCardWidth = 570;
constexpr int kCardHeight = 410;
constexpr int kKeyTargetCardHeight = 330;
// Card coordinates: captions at x 40, fields at x 130 unless a caption is wider (see layoutCard),
// and rows 395 by 34.
constexpr int kLabelLeft = 40;
constexpr int kFieldLeft = 130;
constexpr int kRowWidth = 395;
constexpr int kRowHeight = 34;
constexpr int kLabelHeight = 22;
// At least this between a caption and its field, and right of the fields.
constexpr int kCaptionGap = 12;
constexpr int kCardRightMargin = 20;

// The drop-down's index is used directly as the command type index (selectMenuWithIndex,
// writeTypeIndex), so this order has to stay in step with QXVoiceCommandItem's type values.
const char *const kTypeTitles[] = {ROZ_NOOP("文件"), ROZ_NOOP("文件夹"), ROZ_NOOP("网页"), ROZ_NOOP("快捷键"), ROZ_NOOP("固定文本")};

// Translates the titles on each call, so configTitle can rebuild the drop-down in the current
// language.
QStringList typeTitles()
{
    QStringList titles;
    for (const char *title : kTypeTitles)
        titles << rozAppLocalizedString(QString::fromUtf8(title));
    return titles;
}

QXLabel *makeLabel(QWidget *parent, int pointSize)
{
    auto *label = new QXLabel(parent);
    label->setFont(QXFont::systemFontOfSize(pointSize));
    label->setTextColor(kCaption);
    return label;
}

// The object name scopes the style sheet to the row itself, so the border does not reach the field
// and buttons inside it; WA_StyledBackground lets a plain QWidget paint that style.
QWidget *makeRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("addCommandRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#addCommandRow { background: transparent; border: 1px solid rgba(0,0,0,51);"
                                      " border-radius: 2px; }"));
    row->resize(kRowWidth, kRowHeight);
    return row;
}

QXTextField *makeField(QWidget *parent)
{
    auto *field = new QXTextField(parent);
    field->setFont(QXFont::systemFontOfSize(12));
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, kFieldText);
    field->setPalette(palette);
    return field;
}

QXButton *makeButton(QWidget *parent)
{
    auto *button = new QXButton(parent);
    button->setBackgroundColor(kButton);
    button->setCornerRadius(4);
    button->setTitleColor(Qt::white);
    button->setFont(QXFont::systemFontOfSize(14));
    button->resize(85, 31);
    return button;
}

// The shortcut a stored target names; none unless it is shortcut JSON with a
// numeric key code.
std::optional<MASShortcut> shortcutFromTarget(const QString &target)
{
    // Text that is not a JSON object gives an empty object here, so the missing keyCode ends in
    // nullopt; a missing modifierFlags reads as 0, and the key code is cut to 16 bits.
    const QJsonObject object = QJsonDocument::fromJson(target.toUtf8()).object();
    const QJsonValue keyCode = object.value(QLatin1String("keyCode"));
    if (!keyCode.isDouble())
        return std::nullopt;
    return MASShortcut::shortcutWithKeyCode(quint16(keyCode.toInt()),
                                            quint64(object.value(QLatin1String("modifierFlags")).toInteger()));
}

// The title is translated here; the detail arrives already translated or as the cloud error's
// domain.
void showAlert(const char *title, const QString &detail)
{
    QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QString::fromUtf8(title)), detail);
}

} // namespace

// What a store request needs once the sheet may be gone: the host's finish
// block, and whether a request is running.
struct AddCommandView::Pending {
    // Copied from the sheet when a request starts or when the sheet finishes; may be empty.
    FinishBlock finish;
    // True from the first store request until its reply; while set, createBtnClicked ignores
    // clicks and a cancel leaves the finish armed.
    bool busy = false;
    // Set once the host was told, or by a cancel with nothing in flight; after that finishWith
    // does nothing.
    bool finished = false;
    // Calls the host at most once, since both a reply and finishAndRemove call it after a save.
    void finishWith(bool saved)
    {
        if (finished)
            return;
        finished = true;
        if (finish)
            finish(saved);
    }
};

AddCommandView::AddCommandView(QWidget *parent) : AddCommandView(Collaborators{}, parent) {}

// Pending exists before anything can start a request; the direction hook is installed first so
// that later direction changes relayout the card, then the widgets are built and titled.
AddCommandView::AddCommandView(Collaborators collaborators, QWidget *parent)
    : QXBaseView(parent), m_collaborators(collaborators), m_pending(std::make_shared<Pending>())
{
    QXReadingDirection::followDirection(this, [this] { layoutCard(); });
    configUI();
    configTitle();
}

AddCommandView::~AddCommandView() = default;

AddCommandView *AddCommandView::openVoiceCommand(QWidget *host, const QXVoiceCommandItemPtr &item,
                                                 FinishBlock finished)
{
    return openVoiceCommand(host, item, std::move(finished), Collaborators{});
}

AddCommandView *AddCommandView::openKeyTarget(QWidget *host, const KeySettingSubModelPtr &option, qint64 typeIndex,
                                              FinishBlock finished)
{
    return openKeyTarget(host, option, typeIndex, std::move(finished), Collaborators{});
}

AddCommandView *AddCommandView::openVoiceCommand(QWidget *host, const QXVoiceCommandItemPtr &item,
                                                 FinishBlock finished, Collaborators collaborators)
{
    // The sheet is a child of host, laid over its whole rect and kept at its size by
    // QXFollowHostSize; raise puts it above the host's other children.
    auto *sheet = new AddCommandView(collaborators, host);
    // Without an item, the drop-down stays at index 0 and the fields stay empty.
    if (item)
        sheet->setModel(item);
    sheet->setGeometry(host->rect());
    QXFollowHostSize::install(sheet);
    sheet->setAddOrModifyFinishBlock(std::move(finished));
    sheet->show();
    sheet->raise();
    return sheet;
}

AddCommandView *AddCommandView::openKeyTarget(QWidget *host, const KeySettingSubModelPtr &option, qint64 typeIndex,
                                              FinishBlock finished, Collaborators collaborators)
{
    // Key-target mode and the key function must be set before setModel, which reads both: it loads
    // the function's attr0 into the target field and ties the recorder to the function's id.
    auto *sheet = new AddCommandView(collaborators, host);
    sheet->setIsFromMouseSetting(true);
    sheet->setKeySubModel(option);
    // This item only carries the type index, so setModel selects that type; the drop-down itself
    // is disabled in this mode.
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->writeTypeIndex(typeIndex);
    item->setCustomName(QString(QLatin1String("")));
    sheet->setModel(item);
    sheet->setGeometry(host->rect());
    QXFollowHostSize::install(sheet);
    sheet->setAddOrModifyFinishBlock(std::move(finished));
    sheet->show();
    sheet->raise();
    return sheet;
}

QXCommandViewModel &AddCommandView::store() const
{
    return m_collaborators.store ? *m_collaborators.store : QXCommandViewModel::sharedInstance();
}

void AddCommandView::configUI()
{
    m_bgView = new QXBackGroundView(this);
    m_bgView->setObjectName(QStringLiteral("addCommandDimming"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    m_bgView->setStyleSheet(QStringLiteral("#addCommandDimming { background: rgba(0,0,0,102); }"));

    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("addCommandCard"));
    m_contentView->setAttribute(Qt::WA_StyledBackground);
    m_contentView->setStyleSheet(QStringLiteral("#addCommandCard { background: white; border-radius: 10px; }"));

    // Title at 22 points and centred; captions at 16 points. Their geometry is set only in
    // layoutCard.
    m_titleLabel = makeLabel(m_contentView, 22);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_functionLabel1 = makeLabel(m_contentView, 16);
    m_functionLabel2 = makeLabel(m_contentView, 16);
    m_functionLabel3 = makeLabel(m_contentView, 16);

    m_typeBtn = new QXPopUpButton(m_contentView);
    m_typeBtn->resize(172, kRowHeight);
    m_typeBtn->setItemsArr(typeTitles());
    m_typeBtn->setSelectIndex(0);
    // The select block can outlive the sheet, so it checks the QPointer. A type change clears the
    // typed target, so a target typed for one type is not carried over to another.
    QPointer<AddCommandView> self(this);
    m_typeBtn->setSelectBlock([self](qint64 index) {
        if (!self)
            return;
        self->m_pathTextField->clear();
        self->selectMenuWithIndex(index);
    });

    m_wordView = makeRow(m_contentView);
    m_wordTextField = makeField(m_wordView);
    m_pathView = makeRow(m_contentView);
    m_pathTextField = makeField(m_pathView);
    // The more button and the shortcut recorder share the path row with the text field;
    // selectMenuWithIndex shows either the field (with the button for files and folders) or the
    // recorder.
    m_moreBtn = new QXButton(m_pathView);
    m_moreBtn->setImage(ImageMM::imageNamed(QStringLiteral("2_more_icon")));
    connect(m_moreBtn, &QAbstractButton::clicked, this, [this] { moreBtnClicked(); });
    m_shortcutsView = new MASShortcutView(m_pathView, m_collaborators.binder);
    m_shortcutsView->setStyle(MASShortcutView::kFlatStyle);
    m_shortcutsView->shortcutValidator().setAllowAnyShortcutWithOptionModifier(true);
    m_pathTextField->clear();

    m_createBtn = makeButton(m_contentView);
    connect(m_createBtn, &QAbstractButton::clicked, this, [this] { createBtnClicked(); });
    m_cancelBtn = makeButton(m_contentView);
    connect(m_cancelBtn, &QAbstractButton::clicked, this, [this] { cancelBtnClicked(); });

    // Sets the first visibility for index 0; m_model is still null here, so the recorder is left
    // as it is.
    selectMenuWithIndex(m_typeBtn->selectIndex());
    layoutCard();
}

void AddCommandView::configTitle()
{
    m_titleLabel->setText(rozAppLocalizedString(QStringLiteral("添加个性化指令")));
    m_functionLabel1->setText(rozAppLocalizedString(QStringLiteral("类型")));
    m_functionLabel2->setText(rozAppLocalizedString(QStringLiteral("指令词")));
    m_functionLabel3->setText(rozAppLocalizedString(QStringLiteral("执行路径")));
    // The chosen type is read before the items are replaced and put back after, so a language
    // change keeps it.
    const qint64 selected = m_typeBtn->selectIndex();
    m_typeBtn->setItemsArr(typeTitles());
    m_typeBtn->setSelectIndex(selected);
    // What the user typed stays: a new language changes the labels only.
    m_createBtn->setTitle(rozAppLocalizedString(m_isFromMouseSetting ? QStringLiteral("保存") : QStringLiteral("创建")));
    m_cancelBtn->setTitle(rozAppLocalizedString(QStringLiteral("取消")));
    layoutCard();
}

void AddCommandView::setIsFromMouseSetting(bool flag)
{
    m_isFromMouseSetting = flag;
    // In key-target mode the caller fixes the type and the word row is unused: the card is 330
    // high, and layoutCard puts the target caption right under the type caption.
    m_typeBtn->setEnabled(!flag);
    m_typeBtn->setHiddenImageView(flag);
    m_wordView->setVisible(!flag);
    m_functionLabel2->setVisible(!flag);
    m_contentViewHeight = flag ? kKeyTargetCardHeight : kCardHeight;
    m_createBtn->setTitle(rozAppLocalizedString(flag ? QStringLiteral("保存") : QStringLiteral("创建")));
    layoutCard();
}

void AddCommandView::setModel(const QXVoiceCommandItemPtr &item)
{
    m_model = item;
    // A null item selects index 0; selectMenuWithIndex then shows the rows for that type and loads
    // any shortcut in the stored target into the recorder.
    m_typeBtn->setSelectIndex(item ? item->typeIndex() : 0);
    selectMenuWithIndex(m_typeBtn->selectIndex());
    if (m_isFromMouseSetting) {
        m_createBtn->setTitle(rozAppLocalizedString(QStringLiteral("保存")));
        if (m_keySubModel) {
            // A function without an id has no entry of its own: the recorder
            // then stores nothing, rather than under an empty key.
            if (!m_keySubModel->idStr().isEmpty())
                m_shortcutsView->setAssociatedUserDefaultsKey(m_keySubModel->idStr());
            // The function's current target fills the text field even for a shortcut type, where
            // that field is hidden and the recorder is what gets read.
            m_pathTextField->setText(m_keySubModel->attr0());
        }
    } else {
        // For a shortcut command the target text is its JSON; the hidden field holds the text
        // while the recorder shows it parsed.
        m_wordTextField->setText(item ? item->customCmd() : QString());
        m_pathTextField->setText(item ? item->customName() : QString());
        m_createBtn->setTitle(rozAppLocalizedString(QStringLiteral("创建")));
    }
}

void AddCommandView::selectMenuWithIndex(qint64 index)
{
    // File and Folder get the chooser button; Shortcuts swaps the text field for the recorder; the
    // other types show the bare field.
    m_moreBtn->setVisible(index == QXVoiceCommandItem::File || index == QXVoiceCommandItem::Folder);
    m_pathTextField->setVisible(index != QXVoiceCommandItem::Shortcuts);
    m_shortcutsView->setVisible(index == QXVoiceCommandItem::Shortcuts);
    // A stored target that is not a shortcut leaves the recorder empty, so
    // that saving without recording cannot store a key code 0 by accident.
    if (m_model)
        m_shortcutsView->setShortcutValue(shortcutFromTarget(m_model->customName()));
    layoutCard();
}

void AddCommandView::moreBtnClicked()
{
    // Without an installed chooser service, the button does nothing.
    if (!Service<FolderChooser>::isInstalled())
        return;
    // Only the File type lets files be chosen; Folder asks for a folder.
    const bool filesAllowed = m_typeBtn->selectIndex() == QXVoiceCommandItem::File;
    const QString chosen =
        Service<FolderChooser>::get().chooseFileOrFolder(rozAppLocalizedString(QStringLiteral("打开")), filesAllowed);
    // An empty result means the chooser was cancelled, so the current text stays.
    if (chosen.isEmpty())
        return;
    // The decoded URL text: plain spaces and plain non-ASCII letters.
    m_pathTextField->setText(QUrl::fromLocalFile(chosen).toString(QUrl::FullyDecoded));
}

QString AddCommandView::shortcutJson(quint16 keyCode, quint64 modifierFlags, const QString &modifierFlagsString)
{
    // QJsonObject keeps its keys sorted and these three are already in that order, so the text
    // always reads keyCode, modifierFlags, modifierFlagsString; the flags go in as qint64 because
    // QJsonValue has no unsigned type.
    const QJsonObject object{{QStringLiteral("keyCode"), int(keyCode)},
                             {QStringLiteral("modifierFlags"), qint64(modifierFlags)},
                             {QStringLiteral("modifierFlagsString"), modifierFlagsString}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString AddCommandView::recordedShortcutJson() const
{
    const std::optional<MASShortcut> shortcut = m_shortcutsView->shortcutValue();
    // With no recorded shortcut the result is empty text; createBtnClicked checks
    // targetIsIncomplete first, so it never stores that.
    if (!shortcut)
        return {};
    return shortcutJson(shortcut->keyCode(), shortcut->modifierFlags(), shortcut->modifierFlagsString());
}

void AddCommandView::writeBookmark(const QString &target)
{
    UserDefaults &defaults = UserDefaults::standard();
    const QUrl url(target);
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty() || !QFileInfo::exists(path))
        defaults.remove(target);
    else
        defaults.setValue(target, path);
    defaults.synchronize();
}

bool AddCommandView::targetIsIncomplete(qint64 type) const
{
    // A shortcut target is complete once the recorder holds a value; every other type needs
    // non-empty text.
    if (type == QXVoiceCommandItem::Shortcuts)
        return !m_shortcutsView->shortcutValue().has_value();
    return m_pathTextField->text().isEmpty();
}

void AddCommandView::createBtnClicked()
{
    if (m_pending->busy)
        return; // the request already running ends this sheet
    const qint64 type = m_typeBtn->selectIndex();
    // The command word is checked only for voice commands, since key-target mode hides that row.
    const bool incomplete =
        targetIsIncomplete(type) || (!m_isFromMouseSetting && m_wordTextField->text().isEmpty());
    if (incomplete) {
        showAlert("信息不能为空", rozAppLocalizedString(QStringLiteral("请填写完整后再创建")));
        return;
    }
    const QString target = type == QXVoiceCommandItem::Shortcuts ? recordedShortcutJson() : m_pathTextField->text();
    // Key-target mode sends nothing itself: the target goes into attr0, and finish(true) lets the
    // key row save it. Without a key function, only the finish runs.
    if (m_isFromMouseSetting) {
        if (m_keySubModel) {
            m_keySubModel->setAttr0(target);
            if (type == QXVoiceCommandItem::File || type == QXVoiceCommandItem::Folder)
                writeBookmark(target);
        }
        finishAndRemove(true);
        return;
    }
    // A fresh item is built from the fields, so an edit sends a new item rather than the loaded
    // one.
    auto item = std::make_shared<QXVoiceCommandItem>();
    item->setCustomCmd(m_wordTextField->text());
    item->writeTypeIndex(type);
    item->setCustomName(target);
    requestCreateCustomizeCmd(item);
}

void AddCommandView::requestCreateCustomizeCmd(const QXVoiceCommandItemPtr &item)
{
    QXCommandViewModel &commands = store();
    // The callbacks hold the shared Pending and a QPointer, never the sheet itself, so they can
    // still report after a cancel has deleted the sheet; this is also why the finish is copied in
    // now.
    std::shared_ptr<Pending> pending = m_pending;
    QPointer<AddCommandView> self(this);
    pending->finish = m_finish;

    // The create, and what follows it. `previous` is the command an edit
    // deleted: when its replacement is refused it is created again, so a
    // failed edit does not lose the command.
    auto create = [&commands, pending, self, item](const QXVoiceCommandItemPtr &previous) {
        commands.requestCreateCustomizeCmd(item, [&commands, pending, self, item, previous](bool ok,
                                                                                           const QVariant &result) {
            pending->busy = false;
            if (ok) {
                // The bookmark is written only after the cloud accepted the command, keyed by the
                // same target text the item stores.
                if (item->cmdType() == QLatin1String("folder") || item->cmdType() == QLatin1String("file"))
                    writeBookmark(item->customName());
            } else {
                showAlert("创建失败", QXNetError::fromResult(result).domain);
                // The result of the recreate is ignored; the host gets finished(false) either way.
                if (previous)
                    commands.requestCreateCustomizeCmd(previous, [](bool, const QVariant &) {});
            }
            // The host is told first, so finishAndRemove's own finishWith then does nothing; for a
            // cancelled sheet, only this call runs.
            pending->finishWith(ok);
            if (self)
                self->finishAndRemove(ok);
        });
    };

    if (m_model) {
        // An edit is a delete followed by a create; the store has no update.
        pending->busy = true;
        const QXVoiceCommandItemPtr previous = m_model;
        // If the delete fails, the sheet stays open with busy cleared so the user can try again,
        // and the host is not told. If it succeeds, the create runs with the deleted command kept
        // as previous.
        commands.requestDeleteCustomizeCmd(previous, [pending, create, previous](bool ok, const QVariant &result) {
            if (!ok) {
                pending->busy = false;
                showAlert("编辑失败", QXNetError::fromResult(result).domain);
                return;
            }
            create(previous);
        });
        return;
    }
    // Only a new command is checked for a word already in use, and the match is exact text; an
    // edit skips the check because its old command is deleted first.
    const QXVoiceCommandList &existing = commands.customizeCmdListArray();
    for (const QXVoiceCommandItemPtr &entry : existing) {
        if (entry && entry->customCmd() == item->customCmd()) {
            showAlert("指令词已存在", rozAppLocalizedString(QStringLiteral("请重新填写完整后再创建")));
            return;
        }
    }
    pending->busy = true;
    create(nullptr);
}

void AddCommandView::finishAndRemove(bool saved)
{
    // Key-target mode never started a request, so the finish block is copied here.
    if (!m_pending->finish)
        m_pending->finish = m_finish;
    m_pending->finishWith(saved);
    // deleteLater lets the click handler that called this return before the sheet goes.
    hide();
    deleteLater();
}

void AddCommandView::cancelBtnClicked()
{
    // A store request in flight goes on and reports to the host when it ends:
    // an edit must not stop half way with the command deleted.
    if (!m_pending->busy)
        m_pending->finished = true;
    hide();
    deleteLater();
}

void AddCommandView::resizeEvent(QResizeEvent *event)
{
    QXBaseView::resizeEvent(event);
    layoutCard();
}

void AddCommandView::layoutCard()
{
    // Returns until configUI has made the card, so a resize or direction call before that touches
    // no null widget.
    if (!m_contentView)
        return;
    m_bgView->setGeometry(rect());
    // The card sits 10 above the middle, always at x 60: in a 600-high host, a 410-high card has
    // its top at 300 - 10 - 205 = 85.
    const int cardTop = height() / 2 - 10 - m_contentViewHeight / 2;
    m_contentView->setGeometry(60, cardTop, kCardWidth, m_contentViewHeight);

    m_titleLabel->setGeometry(0, 40, kCardWidth, std::max(27, m_titleLabel->sizeHint().height()));
    // A caption keeps the middle of its slot; one whose script needs more
    // height for its marks grows about it.
    const auto placeLabel = [](QXLabel *label, int top) {
        label->setGeometry(label->grownInSlot(QRect(kLabelLeft, top, label->sizeHint().width(), kLabelHeight)));
    };
    // Recovers the top of the 22-high slot from a label that grew about its centre: y 108 and
    // height 32 give 108 + 16 - 11 = 113.
    const auto slotTop = [](const QXLabel *label) { return label->y() + label->height() / 2 - kLabelHeight / 2; };
    // Slots: the type caption at 113, the word caption 80 lower at 193, and the target caption 68
    // below the one above it, which puts it at 261 in voice mode or 181 in key-target mode where
    // the word row is hidden.
    placeLabel(m_functionLabel1, 40 + 27 + 46);
    placeLabel(m_functionLabel2, slotTop(m_functionLabel1) + kLabelHeight + 58);
    const QXLabel *above = m_isFromMouseSetting ? m_functionLabel1 : m_functionLabel2;
    placeLabel(m_functionLabel3, slotTop(above) + kLabelHeight + 46);
    // The fields start 130 in, or after the longest caption where a
    // language's caption is longer; the rows then narrow to fit the card.
    int fieldLeft = kFieldLeft;
    for (const QXLabel *label : {m_functionLabel1, m_functionLabel2, m_functionLabel3}) {
        if (!label->isHidden())
            fieldLeft = std::max(fieldLeft, label->x() + label->width() + kCaptionGap);
    }
    // Example: a caption 150 wide at x 40 moves the fields to 202, and the rows shrink to min(395,
    // 570 - 20 - 202) = 348. Captions up to 78 wide leave the fields at 130 and the rows at 395.
    const int rowWidth = std::min(kRowWidth, kCardWidth - kCardRightMargin - fieldLeft);
    // The type drop-down is at least 172 wide, wider if its titles need it, but never wider than a
    // row.
    m_typeBtn->setFixedWidth(std::min(rowWidth, std::max(172, m_typeBtn->sizeHint().width())));
    const auto centreOf = [slotTop](const QXLabel *label) { return slotTop(label) + kLabelHeight / 2; };
    m_typeBtn->move(fieldLeft, centreOf(m_functionLabel1) - kRowHeight / 2);
    m_wordView->setGeometry(fieldLeft, centreOf(m_functionLabel2) - kRowHeight / 2, rowWidth, kRowHeight);
    m_wordTextField->setGeometry(10, 1, rowWidth - 11, kRowHeight - 2);
    m_pathView->setGeometry(fieldLeft, centreOf(m_functionLabel3) - kRowHeight / 2, rowWidth, kRowHeight);
    // The chooser button fills the row's right 39 points and the text field stops 10 short of it;
    // the recorder spans nearly the whole row.
    m_moreBtn->setGeometry(rowWidth - 39, 0, 39, kRowHeight);
    m_pathTextField->setGeometry(10, 1, rowWidth - 39 - 10 - 10, kRowHeight - 2);
    m_shortcutsView->setGeometry(1, 1, rowWidth - 20 - 1, kRowHeight - 2);

    // The buttons sit 43 under the target row at x 176 and 311 (85 wide, 50 apart), whatever the
    // field column.
    const int buttonsTop = m_pathView->y() + kRowHeight + 43;
    m_createBtn->move(kFieldLeft + 46, buttonsTop);
    m_cancelBtn->move(m_createBtn->x() + m_createBtn->width() + 50, buttonsTop);

    // Placed for a reading from left to right; turned as a whole for one
    // from right to left.
    for (QWidget *container :
         {static_cast<QWidget *>(m_wordView), m_pathView, m_contentView, static_cast<QWidget *>(this)})
        QXReadingDirection::mirrorChildren(container);
}
