#pragma once

#include "ui/QXBaseView.h"
#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"

#include <QString>

#include <memory>
#include <vector>

class QTableWidget;
class QXButton;
class QXLabel;
class QXTextField;
class QXTransferAudioModel;
class QXTransferAudioWavWriter;
class QXWebApiAsrService;
class VEZSqliteOperation;

// The audio-file transcription panel of the personal centre. The user picks
// a WAV or MP3 file (Browse), may choose where its 16 kHz WAV goes (Save
// as), and starts: the file becomes that WAV, the WAV is streamed to the
// recognizer, and the recognized text is written as a UTF-8 text file into
// the TransferAudio folder of the data folder. Every job is a row of
// "DBTransferAudioList"; the list shows the jobs whose text file exists and
// the running one, each with a progress ring while it runs and a button that
// shows its text file in the file manager once it has ended.
class QXTransferAudioView : public QXBaseView, public QXSpeechManagerRecognitionStatusChangeProtocol {
    Q_OBJECT
  public:
    // What the panel works with; the application's shared ones when null.
    struct Collaborators {
        QXWebApiAsrService *recognizer = nullptr;
        VEZSqliteOperation *store = nullptr;
    };

    explicit QXTransferAudioView(QWidget *parent = nullptr);
    explicit QXTransferAudioView(const Collaborators &collaborators, QWidget *parent = nullptr);
    ~QXTransferAudioView() override;

    void initUIData();
    void configTitle() override;
    void getTransferList();

    // Widgets, made on first read.
    QWidget *pathView();
    QXTextField *pathTextField();
    QXButton *browseBtn();
    QXLabel *defaultPathLabel();
    QXButton *saveAsBtn();
    QXButton *startTransferBtn();
    QWidget *listView();
    QTableWidget *tableView();

    QString outputPath() const { return m_outputPath; }
    void setOutputPath(const QString &path) { m_outputPath = path; }
    // The records shown, in the table's order.
    const std::vector<std::unique_ptr<QXTransferAudioModel>> &dataArray() const { return m_dataArray; }
    QXTransferAudioModel *currentTransferAudioModel() const { return m_currentTransferAudioModel.get(); }
    // Converts the chosen file before a job starts (tests give it a decoder).
    QXTransferAudioWavWriter &wavWriter() const { return *m_wavWriter; }

    void browseBtnClicked();
    void saveAsBtnClicked();
    // Checks the path field, prepares outputPath, turns the chosen file into
    // the WAV at outputPath and then starts the job. A file that gives no
    // audio (unreadable, not audio, no samples) ends its job at once as
    // failed, with the failure in the voice popup and the log.
    void startTransferBtnClicked();
    // Starts a job on the WAV at outputPath.
    void startTransferAudio();

    void speechManagerRecognitionStatusChangeEndAsr(const QString &finalText, bool success) override;

    // The transcript's name in the output folder for an output path: its
    // base name + ".txt", then, while a file of that name exists there,
    // the numbered forms (talk.txt, talk_1.txt, talk1_2.txt, talk12_3.txt).
    static QString transcriptPathFor(const QString &outputPath);
    // The last "/"-separated part of a path or URL text, cut before its first ".".
    static QString baseNameOf(const QString &pathText);
    // The local file a path field's text names: a file URL's path, or the text.
    static QString localPathOf(const QString &pathText);
    static QString outputFolder();

  private:
    QXWebApiAsrService &recognizer() const;
    VEZSqliteOperation &store() const;
    void createTable();
    void reloadTable();
    bool isBusy() const;
    // A job record for outputPath, running, not yet stored.
    std::unique_ptr<QXTransferAudioModel> newJob() const;
    void endJobWithoutAudio(const QString &audio, const QString &failure);
    // proposed, or the next whole second that no stored job uses.
    QString unusedJobId(const QString &proposed) const;
    static bool samePath(const QString &a, const QString &b);

    Collaborators m_c;
    QWidget *m_pathView = nullptr;
    QXTextField *m_pathTextField = nullptr;
    QXButton *m_browseBtn = nullptr;
    QXLabel *m_defaultPathLabel = nullptr;
    QXButton *m_saveAsBtn = nullptr;
    QXButton *m_startTransferBtn = nullptr;
    QWidget *m_listView = nullptr;
    QTableWidget *m_tableView = nullptr;
    class QGridLayout *m_grid = nullptr;

    QString m_outputPath;
    std::vector<std::unique_ptr<QXTransferAudioModel>> m_dataArray;
    std::unique_ptr<QXTransferAudioModel> m_currentTransferAudioModel;
    QXTransferAudioWavWriter *m_wavWriter = nullptr;
    QXWebApiAsrService *m_listenedTo = nullptr; // once the first job started
};
