/*
 * Builds the transcription panel from widget getters that each place themselves on one grid, and
 * runs a job as a chain of callbacks. The start button settles the output WAV path and the wav
 * writer converts the chosen file. startTransferAudio stores a running record and hands the WAV to
 * the recognizer, and the end-of-recognition listener writes the transcript and updates that
 * record. m_currentTransferAudioModel is the one running job; together with the writer's busy
 * state it blocks a second start. Store callbacks re-read every record through getTransferList,
 * which rebuilds m_dataArray and the table rows, and callbacks that may outlive the panel reach it
 * through a QPointer.
 */
#include "account/center/QXTransferAudioView.h"

#include "account/QXAccountResources.h"
#include "account/center/QXTransferAudioCellView.h"
#include "account/center/QXTransferAudioWavWriter.h"
#include "foundation/MMString.h"
#include "foundation/QXToolManager.h"
#include "foundation/ROZLocalizedString.h"
#include "foundation/VEZSqliteOperation.h"
#include "platform/FileChooser.h"
#include "platform/Service.h"
#include "ui/QXButton.h"
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXTextField.h"
#include "voice/QXTransferAudioModel.h"
#include "voice/QXWebApiAsrService.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace {

// Panel colours: frame borders, placeholder and secondary text, the dark button fill, the save-as
// link accent and the table's base.
const QColor kFrameBorder(112, 112, 112);
const QColor kPlaceholder(204, 204, 204);
const QColor kButtonBackground(17, 17, 18);
const QColor kAccent(0, 175, 204);
const QColor kTableBackground(28, 28, 29);

QString tableName()
{
    // The one table that the create, select, insert and update calls below all use.
    return QString::fromLatin1(QXTransferAudioModel::kTableName);
}

QString lastPart(const QString &pathText)
{
    // section with -1 keeps the text after the last '/', so "/a/b/talk.wav" gives "talk.wav"; text
    // without any '/' comes back whole.
    return pathText.section(QLatin1Char('/'), -1);
}

// A rounded frame with a thin grey border on a clear ground.
class RoundedFrame : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kFrameBorder, 1));
        painter.setBrush(Qt::NoBrush);
        // Inset by half a pixel so the 1-pixel pen lies wholly inside the widget and is not
        // clipped at its edges; the corner radius is 8.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QWidget *makeFrame(QWidget *parent, const QString &name)
{
    // The frame paints only its border; callers give it a layout and contents.
    auto *frame = new RoundedFrame(parent);
    frame->setObjectName(name);
    return frame;
}

// A button whose width follows its title, never narrower than minimumWidth.
void fitTitle(QXButton *button, int minimumWidth)
{
    // Adds 12 pixels of padding to the title's advance: a title 30 wide asks for 42, but with
    // minimumWidth 50 the button stays 50. It measures the current title, so it must run after
    // setTitle.
    button->setMinimumWidth(std::max(minimumWidth, button->fontMetrics().horizontalAdvance(button->title()) + 12));
}

} // namespace

// Empty Collaborators, so recognizer() and store() fall back to the shared instances.
QXTransferAudioView::QXTransferAudioView(QWidget *parent) : QXTransferAudioView(Collaborators{}, parent) {}

QXTransferAudioView::QXTransferAudioView(const Collaborators &collaborators, QWidget *parent)
    : QXBaseView(parent), m_c(collaborators)
{
    initAccountResources();
    m_wavWriter = new QXTransferAudioWavWriter(this);
    // Edges as the panel's owner places it: 20 free at the right of the
    // browse button and under the list.
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 20, 20);
    m_grid->setHorizontalSpacing(15);
    m_grid->setVerticalSpacing(0);
    // Column 0 takes all spare width, so the browse button in column 1 keeps its fitted width.
    // Rows 1 and 3 are empty gaps of 8 and 15 pixels between the path row, the label row and the
    // list in row 4, which takes the spare height.
    m_grid->setColumnStretch(0, 1);
    m_grid->setRowMinimumHeight(1, 8);
    m_grid->setRowMinimumHeight(3, 15);
    m_grid->setRowStretch(4, 1);
    // Runs only after m_grid exists, because every widget getter adds itself to it.
    initUIData();
}

QXTransferAudioView::~QXTransferAudioView()
{
    // Set only once a job has started; before that the panel was never registered as a listener.
    if (m_listenedTo)
        m_listenedTo->removeStatusListener(this);
    // The rows leave the recognizer before the records they show go.
    if (m_tableView)
        m_tableView->setRowCount(0);
}

QXWebApiAsrService &QXTransferAudioView::recognizer() const
{
    // An injected recognizer wins; otherwise the application-wide one is used. store() follows the
    // same rule.
    return m_c.recognizer ? *m_c.recognizer : QXWebApiAsrService::sharedInstance();
}

VEZSqliteOperation &QXTransferAudioView::store() const
{
    return m_c.store ? *m_c.store : VEZSqliteOperation::shareOperation();
}

void QXTransferAudioView::initUIData()
{
    // Builds the list frame and its table first, so the getTransferList call inside configTitle
    // has a table to fill.
    listView();
    configTitle();
    // On the very first start the list above is read before the table exists.
    QPointer<QXTransferAudioView> self = this;
    QTimer::singleShot(0, this, [self] {
        // The QPointer drops the queued call if the panel is destroyed before it runs.
        if (self)
            self->createTable();
    });
}

void QXTransferAudioView::createTable()
{
    QXTransferAudioModel fieldNames;
    // A default-constructed model supplies the column names for the new table.
    store().createTableWithtableName(tableName(), fieldNames);
}

void QXTransferAudioView::configTitle()
{
    browseBtn()->setTitle(rozAppLocalizedString(QStringLiteral("浏览")));
    // Each button is fitted only after its title is set; every call of configTitle also ends by
    // re-reading the job list.
    fitTitle(browseBtn(), 50);
    saveAsBtn()->setTitle(rozAppLocalizedString(QStringLiteral("另存为")));
    fitTitle(saveAsBtn(), 0);
    startTransferBtn()->setTitle(rozAppLocalizedString(QStringLiteral("开始转写")));
    fitTitle(startTransferBtn(), 60);
    pathTextField()->setPlaceholderText(rozAppLocalizedString(QStringLiteral("请输入音频路径…")));
    // The label ends in a comma because the save-as link follows it directly, with no spacing, in
    // the same row.
    defaultPathLabel()->setText(QStringLiteral("%1%2,").arg(rozAppLocalizedString(QStringLiteral("默认存储路径为")),
                                                            QStringLiteral("Document")));
    getTransferList();
}

QWidget *QXTransferAudioView::pathView()
{
    if (!m_pathView) {
        // Fixed at 20 high, the same as the browse button beside it, in row 0, column 0.
        m_pathView = makeFrame(this, QStringLiteral("pathView"));
        m_pathView->setFixedHeight(20);
        m_grid->addWidget(m_pathView, 0, 0);
    }
    return m_pathView;
}

QXTextField *QXTransferAudioView::pathTextField()
{
    if (!m_pathTextField) {
        // Parented to the frame and laid out inside it with a 10-pixel left inset, so the text
        // clears the rounded border.
        m_pathTextField = new QXTextField(pathView());
        m_pathTextField->setObjectName(QStringLiteral("pathTextField"));
        m_pathTextField->setFont(QXFont::systemFontOfSize(12));
        QPalette palette = m_pathTextField->palette();
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::PlaceholderText, kPlaceholder);
        m_pathTextField->setPalette(palette);
        auto *layout = new QHBoxLayout(pathView());
        layout->setContentsMargins(10, 2, 0, 0);
        layout->addWidget(m_pathTextField);
    }
    return m_pathTextField;
}

QXButton *QXTransferAudioView::browseBtn()
{
    if (!m_browseBtn) {
        m_browseBtn = new QXButton(this);
        m_browseBtn->setObjectName(QStringLiteral("browseBtn"));
        m_browseBtn->setFont(QXFont::systemFontOfSize(10));
        m_browseBtn->setTitleColor(Qt::white);
        m_browseBtn->setBackgroundColor(kButtonBackground);
        m_browseBtn->setCornerRadius(15);
        m_browseBtn->setFixedHeight(20);
        connect(m_browseBtn, &QAbstractButton::clicked, this, [this] { browseBtnClicked(); });
        // Column 1 of the path row, centred vertically against the 20-high frame.
        m_grid->addWidget(m_browseBtn, 0, 1, Qt::AlignVCenter);
    }
    return m_browseBtn;
}

QXLabel *QXTransferAudioView::defaultPathLabel()
{
    if (!m_defaultPathLabel) {
        m_defaultPathLabel = new QXLabel(this);
        m_defaultPathLabel->setObjectName(QStringLiteral("defaultPathLabel"));
        m_defaultPathLabel->setFont(QXFont::systemFontOfSize(12));
        m_defaultPathLabel->setTextColor(kPlaceholder);
        m_defaultPathLabel->setFixedHeight(15);
        // The label gets no grid cell of its own: saveAsBtn() builds the row that holds it. Each
        // of the two getters sets its member before calling the other, so whichever runs first,
        // the other returns the widget already made and the row is built once.
        saveAsBtn(); // the row they share
    }
    return m_defaultPathLabel;
}

QXButton *QXTransferAudioView::saveAsBtn()
{
    if (!m_saveAsBtn) {
        m_saveAsBtn = new QXButton(this);
        m_saveAsBtn->setObjectName(QStringLiteral("saveAsBtn"));
        m_saveAsBtn->setFont(QXFont::systemFontOfSize(12));
        m_saveAsBtn->setTitleColor(kAccent);
        m_saveAsBtn->setFixedHeight(15);
        connect(m_saveAsBtn, &QAbstractButton::clicked, this, [this] { saveAsBtnClicked(); });
        // Label, "save as" right after it, and the start button at the path
        // frame's right edge.
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(defaultPathLabel(), 0, Qt::AlignVCenter);
        row->addWidget(m_saveAsBtn, 0, Qt::AlignVCenter);
        row->addStretch(1);
        row->addWidget(startTransferBtn(), 0, Qt::AlignVCenter);
        m_grid->addLayout(row, 2, 0);
    }
    return m_saveAsBtn;
}

QXButton *QXTransferAudioView::startTransferBtn()
{
    if (!m_startTransferBtn) {
        m_startTransferBtn = new QXButton(this);
        m_startTransferBtn->setObjectName(QStringLiteral("startTransferBtn"));
        m_startTransferBtn->setFont(QXFont::systemFontOfSize(10));
        m_startTransferBtn->setTitleColor(Qt::white);
        m_startTransferBtn->setBackgroundColor(kButtonBackground);
        m_startTransferBtn->setCornerRadius(10);
        m_startTransferBtn->setFixedHeight(20);
        // This getter never adds the button to the grid; it appears only through the row that
        // saveAsBtn() builds.
        connect(m_startTransferBtn, &QAbstractButton::clicked, this, [this] { startTransferBtnClicked(); });
    }
    return m_startTransferBtn;
}

QWidget *QXTransferAudioView::listView()
{
    if (!m_listView) {
        m_listView = makeFrame(this, QStringLiteral("listView"));
        // Row 4, the stretching row, spanning both columns.
        m_grid->addWidget(m_listView, 4, 0, 1, 2);
        auto *layout = new QHBoxLayout(m_listView);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->addWidget(tableView());
    }
    return m_listView;
}

QTableWidget *QXTransferAudioView::tableView()
{
    if (!m_tableView) {
        // One column, with a QXTransferAudioCellView in each row; the table has no parent until
        // the list frame's layout takes it.
        m_tableView = new QTableWidget(0, 1);
        m_tableView->setObjectName(QStringLiteral("tableView"));
        m_tableView->setHorizontalHeaderLabels({QStringLiteral("listCell")});
        m_tableView->horizontalHeader()->hide();
        m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        m_tableView->verticalHeader()->hide();
        m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The fixed row height is shared with the cell, and startTransferAudio uses it to scroll
        // to the end.
        m_tableView->verticalHeader()->setDefaultSectionSize(QXTransferAudioCellView::kRowHeight);
        // Scroll bars stay hidden, but the list still scrolls per pixel, by the wheel and by the
        // value set after a new job.
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Rows are for display only: no editing, selection or focus.
        m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
        m_tableView->setFocusPolicy(Qt::NoFocus);
        m_tableView->setShowGrid(false); // each row draws its rule
        m_tableView->setFrameShape(QFrame::NoFrame);
        QPalette palette = m_tableView->palette();
        palette.setColor(QPalette::Base, kTableBackground);
        m_tableView->setPalette(palette);
    }
    return m_tableView;
}

void QXTransferAudioView::getTransferList()
{
    // Rebuilt from scratch each time; the vector owns the records just read, and the previous ones
    // are dropped here.
    m_dataArray.clear();
    // Reads every stored job; the order the store returns them in is the row order.
    auto records = store().selectAllDataBaseWithtableName<QXTransferAudioModel>(tableName());
    // Empty while idle, so no record counts as running then.
    const QString running = m_currentTransferAudioModel ? m_currentTransferAudioModel->idStr() : QString();
    for (auto &record : records) {
        // The running job has no text file yet; a finished one whose text
        // file is gone stays in the table, unlisted.
        const bool runningJob = record->status() == QXTransferAudioModel::Running && !running.isEmpty() &&
                                record->idStr() == running;
        // path is the transcript file. A record with an empty path, from a job that got no audio,
        // fails the exists check and is never listed.
        if (QFileInfo::exists(record->path()) || runningJob)
            m_dataArray.push_back(std::move(record));
    }
    reloadTable();
}

void QXTransferAudioView::reloadTable()
{
    QTableWidget *table = tableView();
    const int rows = int(m_dataArray.size());
    // Shrinking removes the extra rows together with their cell widgets; rows that remain keep
    // their cell and only get a new model.
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        auto *cell = qobject_cast<QXTransferAudioCellView *>(table->cellWidget(row, 0));
        if (!cell) {
            // A cell is made only for a row that has none yet, and it is given the same recognizer
            // this panel uses.
            cell = new QXTransferAudioCellView(recognizer());
            table->setCellWidget(row, 0, cell);
        }
        cell->setModel(*m_dataArray[size_t(row)]);
    }
}

void QXTransferAudioView::browseBtnClicked()
{
    // Without a file chooser service the button does nothing.
    if (!Service<FileChooser>::isInstalled())
        return;
    QPointer<QXTransferAudioView> self = this;
    Service<FileChooser>::get().openFile(rozAppLocalizedString(QStringLiteral("打开")),
                                         {QStringLiteral("wav"), QStringLiteral("mp3")}, [self](const QUrl &url) {
                                             // An empty URL means the dialog was dismissed, and
                                             // the field keeps its text.
                                             if (!self || url.isEmpty())
                                                 return;
                                             self->pathTextField()->setText(
                                                 QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8()));
                                         });
}

void QXTransferAudioView::saveAsBtnClicked()
{
    const QString text = pathTextField()->text();
    // Checked first, because the suggested file name comes from the field.
    if (text.isEmpty()) {
        QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("请输入音频路径…")),
                                                     QString());
        return;
    }
    if (!Service<FileChooser>::isInstalled())
        return;
    // What is saved is the WAV that the recognizer is given.
    QPointer<QXTransferAudioView> self = this;
    // Suggests the recording's base name plus .wav, e.g. "talk.wav" for ".../talk.mp3". Only
    // m_outputPath changes here; the WAV is written when a job starts, and a dismissed dialog
    // keeps the earlier choice.
    Service<FileChooser>::get().saveFile(QStringLiteral("%1.wav").arg(baseNameOf(text)), [self](const QUrl &url) {
        if (self && !url.isEmpty())
            self->m_outputPath = url.toLocalFile();
    });
}

bool QXTransferAudioView::isBusy() const
{
    // Busy while a job is being recognized, and also while the writer is still converting, before
    // any job exists.
    return m_currentTransferAudioModel || m_wavWriter->isBusy();
}

void QXTransferAudioView::startTransferBtnClicked()
{
    const QString text = pathTextField()->text();
    if (text.isEmpty()) {
        QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("请输入音频路径…")),
                                                     QString());
        return;
    }
    if (isBusy()) {
        QXToolManager::sharedInstance().showErrorMsg(rozAppLocalizedString(QStringLiteral("正在转写,请稍后...")),
                                                     QString());
        return;
    }
    const QString audio = localPathOf(text);
    // The WAV never replaces the recording it is made from.
    if (m_outputPath.isEmpty() || samePath(m_outputPath, audio)) {
        const QString folder = outputFolder();
        if (!QFileInfo::exists(folder))
            QDir().mkpath(folder);
        // The default is <output folder>/<base name>.wav.
        const QString plain = folder + QLatin1Char('/') + QStringLiteral("%1.wav").arg(baseNameOf(text));
        // Example: for the recording <folder>/talk.wav, plain equals the recording, so the loop
        // tries talk_1.wav, then talk_2.wav and so on while each exists. Any other recording keeps
        // plain even when a file of that name exists, and that file is then replaced.
        m_outputPath = plain;
        // A recording chosen from the transcription folder itself: the WAV
        // goes beside it under the first free name.
        for (qint64 n = 1; samePath(m_outputPath, audio) || (m_outputPath != plain && QFileInfo::exists(m_outputPath));
             ++n)
            m_outputPath = folder + QLatin1Char('/') + QStringLiteral("%1_%2.wav").arg(baseNameOf(text)).arg(n);
    }
    QPointer<QXTransferAudioView> self = this;
    // audio is captured so a failure can log which recording gave no WAV; the QPointer drops the
    // answer if the panel is gone.
    m_wavWriter->write(audio, m_outputPath, [self, audio](const QString &failure) {
        if (!self)
            return;
        // An empty failure means the WAV at m_outputPath is ready.
        if (failure.isEmpty())
            self->startTransferAudio();
        else
            self->endJobWithoutAudio(audio, failure);
    });
}

std::unique_ptr<QXTransferAudioModel> QXTransferAudioView::newJob() const
{
    auto job = std::make_unique<QXTransferAudioModel>();
    // The model's own id is only a proposal and is moved past any id already stored.
    job->setIdStr(unusedJobId(job->idStr()));
    // The transcript name is fixed at this point, from the WAV's name, and numbered past files
    // already in the output folder.
    job->setPath(transcriptPathFor(m_outputPath));
    // Stamped with the current time, which is turned into text and parsed back.
    job->setUpdateTime(MMString::ConvertStrToTime(MMString::getTimeStr(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    job->setStatus(QXTransferAudioModel::Running);
    return job;
}

void QXTransferAudioView::endJobWithoutAudio(const QString &audio, const QString &failure)
{
    // Ends as a job ends whose recognizer failed, but with no text file:
    // nothing was heard, and an empty transcript would read as a result.
    QXToolManager::writeLog(QStringLiteral("转写失败:%1:%2").arg(failure, audio));
    std::unique_ptr<QXTransferAudioModel> job = newJob();
    job->setStatus(QXTransferAudioModel::Failed);
    // It names no text file: the name stays free for the next job, whose
    // transcript this row would otherwise list as its own.
    job->setPath(QString());
    QPointer<QXTransferAudioView> self = this;
    // Stored as failed although no recognition ran. The list is re-read once the record is stored,
    // but the row stays unlisted because its path is empty.
    store().insertDataBaseWithtableName(tableName(), *job, [self](bool, const QString &) {
        if (self)
            self->getTransferList();
    });
    // The failure is shown through the recognizer, where recognition failures appear as well.
    recognizer().showTransferFailure(rozAppLocalizedString(QStringLiteral("无法读取音频文件")));
    // Cleared so the next start computes a fresh default output path; a save-as choice does not
    // carry over.
    m_outputPath.clear();
    pathTextField()->clear();
}

void QXTransferAudioView::startTransferAudio()
{
    // Setting the running job makes isBusy true and lets getTransferList list the job before its
    // text file exists.
    m_currentTransferAudioModel = newJob();

    QPointer<QXTransferAudioView> self = this;
    store().insertDataBaseWithtableName(tableName(), *m_currentTransferAudioModel, [self](bool, const QString &) {
        if (!self)
            return;
        // The list is re-read first so m_dataArray counts the new row. The scroll value, row
        // height times row count, lies past the end, and the scroll bar clamps it to its maximum.
        self->getTransferList();
        // The new job is the last row: bring the end of the list into view.
        self->tableView()->verticalScrollBar()->setValue(QXTransferAudioCellView::kRowHeight *
                                                          int(self->m_dataArray.size()));
    });
    // Remembered so the destructor unregisters from this same recognizer.
    m_listenedTo = &recognizer();
    m_listenedTo->addStatusListener(this);
    // The session is opened in file mode before the WAV path and the job are handed over; the end
    // listener later matches the job by this pointer.
    recognizer().beginAsrIsTransferAudio(true, nullptr);
    recognizer().transferAudioWithFilePath(m_outputPath, m_currentTransferAudioModel.get());
}

void QXTransferAudioView::speechManagerRecognitionStatusChangeEndAsr(const QString &finalText, bool success)
{
    // Ends of other sessions (voice typing) pass by.
    if (!m_currentTransferAudioModel || recognizer().currentTransferAudioModel() != m_currentTransferAudioModel.get())
        return;
    QXTransferAudioModel &job = *m_currentTransferAudioModel;
    // The folder is made here as well, in case it was removed after the job started.
    QDir().mkpath(QFileInfo(job.path()).absolutePath());
    // QSaveFile replaces the transcript only on commit, so a failed write leaves no partial file.
    // The failure is only logged, and the record is still updated below.
    QSaveFile file(job.path());
    // The transcript is a heading line followed by the recognized text, in UTF-8.
    const QByteArray bytes = (QStringLiteral("识别结果\n") + finalText).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        QXToolManager::writeLog(QStringLiteral("转写结果写入失败:%1").arg(job.path()));
    job.setResult(finalText);
    // A failed recognition marks the job failed even though its text file was written.
    job.setStatus(success ? QXTransferAudioModel::Done : QXTransferAudioModel::Failed);

    // Back to idle before the list is read again. The recognizer still names
    // the job while it tells its listeners: the record goes after that.
    QXTransferAudioModel *ended = m_currentTransferAudioModel.release();
    QPointer<QXTransferAudioView> self = this;
    // Matched on idStr, so the stored running row becomes Done or Failed.
    store().updataTableWithtableName(tableName(), QStringLiteral("idStr"), *ended, [self](bool, const QString &) {
        if (self)
            self->getTransferList();
    });
    // Deleted through the event loop, after the recognizer has told all its listeners.
    ended->deleteLater();
    m_outputPath.clear();
    pathTextField()->clear();
}

QString QXTransferAudioView::unusedJobId(const QString &proposed) const
{
    // The id is the start time in seconds; a job started within the same
    // second as another (a quick retry) takes the next second not used, so
    // each job keeps its own row.
    QSet<QString> taken;
    // Reads every stored id each time a job is created.
    for (const auto &record : store().selectAllDataBaseWithtableName<QXTransferAudioModel>(tableName()))
        taken.insert(record->idStr());
    // Example: proposed 1700, with 1700 and 1701 already stored, returns 1702.
    qint64 id = proposed.toLongLong();
    while (taken.contains(QString::number(id)))
        ++id;
    return QString::number(id);
}

bool QXTransferAudioView::samePath(const QString &a, const QString &b)
{
    // Compares absolute forms: relative text is resolved against the working directory, but links
    // are not followed.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

QString QXTransferAudioView::baseNameOf(const QString &pathText)
{
    return lastPart(pathText).section(QLatin1Char('.'), 0, 0);
}

QString QXTransferAudioView::localPathOf(const QString &pathText)
{
    // The path field shows the file's URL with its escapes decoded, so the
    // rest after the scheme is the path as it is.
    if (pathText.startsWith(QLatin1String("file:///")))
        return pathText.mid(7);
    if (pathText.startsWith(QLatin1String("file:")))
        return QUrl(pathText).toLocalFile();
    // Any other text is taken as a path exactly as typed.
    return pathText;
}

QString QXTransferAudioView::outputFolder()
{
    // The same folder that transcriptPathFor puts transcripts in.
    return QXToolManager::getFilePath(QStringLiteral("/TransferAudio"));
}

QString QXTransferAudioView::transcriptPathFor(const QString &outputPath)
{
    // Starts from the output WAV's base name, so talk.wav and talk_1.wav each give their own
    // transcript name.
    QString name = QStringLiteral("%1.txt").arg(baseNameOf(outputPath));
    QString path = QXToolManager::getFilePath(QStringLiteral("/TransferAudio/%1").arg(name));
    // Each try strips ".txt" and every "_" from the previous name before adding the counter:
    // talk.txt, talk_1.txt, then talk1_2.txt. Underscores of the base name go too, so my_talk
    // moves on to mytalk_1.txt.
    for (qint64 n = 1; QFileInfo::exists(path); ++n) {
        name.remove(QStringLiteral(".txt"));
        name.remove(QLatin1Char('_'));
        name = QStringLiteral("%1_%2.txt").arg(name).arg(n);
        path = QXToolManager::getFilePath(QStringLiteral("/TransferAudio/%1").arg(name));
    }
    return path;
}
