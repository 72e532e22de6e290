#pragma once

#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/QXTransferAudioModel.h"

#include <QWidget>

class PCProgressView;
class QXAsrRecognizer;
class QXButton;
class QXTextField;

// One row of the transcription list: the transcript's path, and at the right
// either the progress ring (while the job runs) or the button that shows the
// transcript in the file manager. The row follows the upload through the
// recognizer's progress reports for its own job, matched by idStr.
class QXTransferAudioCellView : public QWidget, public QXSpeechManagerRecognitionStatusChangeProtocol {
    Q_OBJECT
  public:
    static constexpr int kRowHeight = 30;

    explicit QXTransferAudioCellView(QXAsrRecognizer &recognizer, QWidget *parent = nullptr);
    ~QXTransferAudioCellView() override;

    // Shows a copy of the record.
    void setModel(const QXTransferAudioModel &model);
    const QXTransferAudioModel &model() const { return m_model; }

    QXTextField *nameTextField() const { return m_nameTextField; }
    QXButton *openBtn() const { return m_openBtn; }
    PCProgressView *progressBtn();

    void openBtnClicked();

    void speechManagerRecognitionUpdateTransferProgress(double progress, QXTransferAudioModel *job) override;

  protected:
    // The list's solid horizontal rule under the row.
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    // The path, cut in the middle when the field is too narrow for it.
    void showName();

    QXAsrRecognizer &m_recognizer;
    QXTextField *m_nameTextField = nullptr;
    QXButton *m_openBtn = nullptr;
    PCProgressView *m_progressBtn = nullptr;
    QXTransferAudioModel m_model;
};
