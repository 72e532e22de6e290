/*
 * Builds one row of the transcription list and keeps it in step with the recognizer. The
 * constructor lays out the name field and open button in a horizontal layout and registers the row
 * as a status listener; the destructor unregisters it, so the recognizer reaches the row only
 * while it lives. setModel copies the record, shows its path and swaps the open button for the
 * progress ring while the job runs. Progress reports for the matching idStr reach the ring on the
 * row's own thread, queued when they come from another.
 */
#include "account/center/QXTransferAudioCellView.h"

#include "account/QXAccountResources.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "ui/ImageMM.h"
#include "ui/PCProgressView.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXTextField.h"
#include "voice/QXAsrRecognizer.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QThread>

namespace {

// The progress ring's blue.
const QColor kSystemBlue(0, 122, 255);

} // namespace

QXTransferAudioCellView::QXTransferAudioCellView(QXAsrRecognizer &recognizer, QWidget *parent)
    : QWidget(parent), m_recognizer(recognizer)
{
    initAccountResources();
    setFixedHeight(kRowHeight);

    m_nameTextField = new QXTextField(this);
    m_nameTextField->setObjectName(QStringLiteral("nameTextField"));
    // The field only shows the path; it cannot be edited or take focus.
    m_nameTextField->setReadOnly(true);
    m_nameTextField->setFocusPolicy(Qt::NoFocus);
    m_nameTextField->setFont(QXFont::systemFontOfSize(14));
    m_nameTextField->setFixedHeight(18);
    QPalette palette = m_nameTextField->palette();
    palette.setColor(QPalette::Text, Qt::white);
    m_nameTextField->setPalette(palette);

    m_openBtn = new QXButton(this);
    m_openBtn->setObjectName(QStringLiteral("openBtn"));
    m_openBtn->setImage(ImageMM::imageNamed(QStringLiteral("person_open_icon")));
    m_openBtn->setFixedSize(20, 20);
    connect(m_openBtn, &QAbstractButton::clicked, this, [this] { openBtnClicked(); });

    // The name's right edge is 40 from the row's, the buttons' 8.
    auto *layout = new QHBoxLayout(this);
    // The top margin is 30 - 5 - 18 = 7, so the 18-high field sits 7 from the top and 5 from the
    // bottom.
    layout->setContentsMargins(5, kRowHeight - 5 - 18, 8, 5);
    // The spacing is 12: with the button 20 wide and 8 from the right, the name ends 40 from the
    // row's right edge.
    layout->setSpacing(40 - 8 - 20);
    layout->addWidget(m_nameTextField, 1, Qt::AlignVCenter);
    layout->addWidget(m_openBtn, 0, Qt::AlignVCenter);

    // From here on the recognizer may call this row's progress method.
    m_recognizer.addStatusListener(this);
}

QXTransferAudioCellView::~QXTransferAudioCellView()
{
    m_recognizer.removeStatusListener(this);
}

PCProgressView *QXTransferAudioCellView::progressBtn()
{
    if (!m_progressBtn) {
        // Made on first use and appended after the open button; setModel shows only one of the
        // two.
        m_progressBtn = new PCProgressView(this);
        m_progressBtn->setObjectName(QStringLiteral("progressBtn"));
        m_progressBtn->setFixedSize(20, 20);
        const QPixmap pause = ImageMM::imageNamed(QStringLiteral("person_btn_zanting"));
        m_progressBtn->setIcon(pause);
        // The icon size is in device-independent pixels: a 40 by 40 pixmap at ratio 2 gives 20 by
        // 20.
        m_progressBtn->setIconSize((QSizeF(pause.size()) / pause.devicePixelRatio()).toSize());
        m_progressBtn->setProgressLineWidth(2);
        m_progressBtn->setBackgroundLineWidth(2);
        m_progressBtn->setProgressLineColor(kSystemBlue);
        // A click on the ring does nothing.
        static_cast<QHBoxLayout *>(layout())->addWidget(m_progressBtn, 0, Qt::AlignVCenter);
    }
    return m_progressBtn;
}

void QXTransferAudioCellView::setModel(const QXTransferAudioModel &model)
{
    // The row keeps its own copy, field by field, so it does not depend on the caller's record
    // living on.
    m_model.setIdStr(model.idStr());
    m_model.setPath(model.path());
    m_model.setUpdateTime(model.updateTime());
    m_model.setResult(model.result());
    m_model.setStatus(model.status());
    showName();
    const bool running = model.status() == QXTransferAudioModel::Running;
    m_openBtn->setHidden(running);
    // This call makes the ring on the first setModel even when the job is not running.
    progressBtn()->setHidden(!running);
}

void QXTransferAudioCellView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A 1-pixel grey line along the bottom edge.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(112, 112, 112));
}

void QXTransferAudioCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The field's width has changed, so the path is shortened again for the new room.
    showName();
}

void QXTransferAudioCellView::showName()
{
    const QString path = m_model.path();
    const int room = m_nameTextField->contentsRect().width() - 4; // the line edit's own side margins
    // Before the field has any room the whole path is set; otherwise the middle is cut, keeping
    // its start and end.
    m_nameTextField->setText(room > 0 ? m_nameTextField->fontMetrics().elidedText(path, Qt::ElideMiddle, room) : path);
    // Puts the cursor at the start, so the field shows the beginning of the text, not its end.
    m_nameTextField->setCursorPosition(0);
    // The tooltip always holds the full path.
    m_nameTextField->setToolTip(path);
}

void QXTransferAudioCellView::openBtnClicked()
{
    // The record's path: the field may show it shortened.
    if (Service<Workspace>::isInstalled())
        Service<Workspace>::get().revealFile(m_model.path());
}

void QXTransferAudioCellView::speechManagerRecognitionUpdateTransferProgress(double progress,
                                                                             QXTransferAudioModel *job)
{
    // The row holds its own copy of the record, so the job is known by its idStr.
    if (!job || job->idStr().isEmpty() || job->idStr() != m_model.idStr())
        return;
    // On the row's own thread the ring is updated directly.
    if (QThread::currentThread() == thread()) {
        progressBtn()->setProgress(progress, true);
        return;
    }
    // The QPointer makes the queued call do nothing if the row is destroyed before it runs.
    QPointer<QXTransferAudioCellView> self = this;
    QMetaObject::invokeMethod(
        this,
        [self, progress] {
            if (self)
                self->progressBtn()->setProgress(progress, true);
        },
        Qt::QueuedConnection);
}
