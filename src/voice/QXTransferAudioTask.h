#pragma once

#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"

#include <QPointer>
#include <QString>

#include <functional>

class QXTransferAudioModel;
class QXWebApiAsrService;
class VEZSqliteOperation;

// The owner of audio-file transcription jobs: starts a job on the
// recognizer, and at its end writes the transcript to the job's path,
// stores the text and the outcome in the job and updates its row of
// "DBTransferAudioList". A job ends done (1) only when the service's last
// reply came and the transcript file was written; every other end (the file
// cannot be decoded, the connection fails, the session is cancelled or a
// voice session displaces it, the write fails) marks it failed (2).
class QXTransferAudioTask : public QXSpeechManagerRecognitionStatusChangeProtocol {
  public:
    using Progress = std::function<void(QXTransferAudioModel *job, double progress)>;
    using Finished = std::function<void(QXTransferAudioModel *job)>;

    QXTransferAudioTask(QXWebApiAsrService &recognizer, VEZSqliteOperation &store);
    ~QXTransferAudioTask() override;
    QXTransferAudioTask(const QXTransferAudioTask &) = delete;
    QXTransferAudioTask &operator=(const QXTransferAudioTask &) = delete;

    // Creates the table when needed, stores the job's row (status 0) and
    // starts it. The job must outlive its end or be destroyed (then its end
    // is not recorded).
    void start(const QString &audioPath, QXTransferAudioModel *job);
    QXTransferAudioModel *currentJob() const { return m_job.data(); }

    void setProgressHandler(Progress handler) { m_progress = std::move(handler); }
    void setFinishedHandler(Finished handler) { m_finished = std::move(handler); }

    // Recognizer listener.
    void speechManagerRecognitionUpdateTransferProgress(double progress, QXTransferAudioModel *job) override;
    void speechManagerRecognitionStatusChangeEndAsr(const QString &finalText, bool success) override;

  private:
    void finish(qint64 status);

    QXWebApiAsrService &m_recognizer;
    VEZSqliteOperation &m_store;
    QPointer<QXTransferAudioModel> m_job;
    Progress m_progress;
    Finished m_finished;
};
