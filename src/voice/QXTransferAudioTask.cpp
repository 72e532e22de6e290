/*
 * Runs one audio-file transcription through the web recognizer and keeps its database row. start
 * records the job as Running and begins the transfer. The recognizer's listener messages then
 * report progress and the end, and finish writes the final status and calls m_finished. The task
 * listens for its whole life, so the recognizer must outlive it, and only the job held in m_job is
 * acted on.
 */
#include "voice/QXTransferAudioTask.h"

#include "foundation/QXToolManager.h"
#include "foundation/VEZSqliteOperation.h"
#include "voice/QXTransferAudioModel.h"
#include "voice/QXWebApiAsrService.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QXTransferAudioTask::QXTransferAudioTask(QXWebApiAsrService &recognizer, VEZSqliteOperation &store)
    : m_recognizer(recognizer), m_store(store)
{
    // The listener is added here and removed in the destructor, as the listener protocol requires.
    m_recognizer.addStatusListener(this);
}

QXTransferAudioTask::~QXTransferAudioTask()
{
    m_recognizer.removeStatusListener(this);
}

void QXTransferAudioTask::start(const QString &audioPath, QXTransferAudioModel *job)
{
    const QString table = QString::fromLatin1(QXTransferAudioModel::kTableName);
    job->setStatus(QXTransferAudioModel::Running);
    // The table is created from the job's declared properties before the insert, so its columns
    // follow them.
    m_store.createTableWithtableName(table, *job);
    m_store.insertDataBaseWithtableName(table, *job, [](bool ok, const QString &error) {
        if (!ok)
            QXToolManager::writeLog(QStringLiteral("转写记录保存失败:%1").arg(error));
    });
    // A job still running ends (failed) at this begin, while it is still ours.
    m_recognizer.beginAsrIsTransferAudio(true, nullptr);
    // m_job is set only after the begin call, so a previous job that the begin ends is still m_job
    // when its end arrives, and finish records it as Failed.
    m_job = job;
    m_recognizer.transferAudioWithFilePath(audioPath, job);
}

void QXTransferAudioTask::speechManagerRecognitionUpdateTransferProgress(double progress, QXTransferAudioModel *job)
{
    // Progress for other jobs, or with no progress callback set, is dropped.
    if (job && job == m_job && m_progress)
        m_progress(job, progress);
}

void QXTransferAudioTask::speechManagerRecognitionStatusChangeEndAsr(const QString &finalText, bool success)
{
    // Ends of voice sessions and of jobs that are not ours pass by.
    if (!m_job || m_recognizer.currentTransferAudioModel() != m_job)
        return;
    m_job->setResult(finalText);
    if (!success) {
        finish(QXTransferAudioModel::Failed);
        return;
    }
    // The parent folder is created first. QSaveFile writes to a temporary file that commit
    // renames, so a failed write leaves no partial transcript.
    QDir().mkpath(QFileInfo(m_job->path()).absolutePath());
    QSaveFile file(m_job->path());
    // An empty path counts as a failed write, and short-circuiting skips the open. The written
    // byte count is compared with the UTF-8 size.
    const bool written = !m_job->path().isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(finalText.toUtf8()) == finalText.toUtf8().size() && file.commit();
    if (!written)
        QXToolManager::writeLog(QStringLiteral("转写结果写入失败:%1").arg(file.errorString()));
    finish(written ? QXTransferAudioModel::Done : QXTransferAudioModel::Failed);
}

void QXTransferAudioTask::finish(qint64 status)
{
    QXTransferAudioModel *job = m_job.data();
    // m_job is cleared before the callback, so a finished callback that starts another job keeps
    // that job's m_job.
    m_job = nullptr;
    // The status is set on the model before the update, so the row stores it.
    job->setStatus(status);
    m_store.updataTableWithtableName(QString::fromLatin1(QXTransferAudioModel::kTableName), QStringLiteral("idStr"),
                                     *job, [](bool ok, const QString &error) {
                                         if (!ok)
                                             QXToolManager::writeLog(QStringLiteral("转写记录更新失败:%1").arg(error));
                                     });
    if (m_finished)
        m_finished(job);
}
