#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class Alerts;
class QNetworkAccessManager;
class SaveChooser;

// Files the AI page hands out. The web view stages each download in a folder
// of this window's own (staging/<id>.part); once it has finished it is named,
// moved to staging/<name> and offered in a save chooser on the AI window; the
// copy goes where the user chose and the staged file is then deleted.
// Cancelling the chooser leaves it staged. Progress and outcomes are tips;
// a download that breaks off is an alert. Texts are shown as they are,
// whatever the UI language.
class QXAIDownloads {
  public:
    struct Collaborators {
        std::function<void(const QString &text, const QString &imageName)> showTip;
        Alerts *alerts = nullptr;
        SaveChooser *saveChooser = nullptr;
        std::function<void(const QString &line)> log;
        // The staging folder; made on first use.
        QString stagingFolder;
    };

    explicit QXAIDownloads(Collaborators c);
    ~QXAIDownloads();

    // The types that are saved rather than shown.
    static bool isDownloadType(const QString &mimeType);
    // The file's name: the server's unless empty or "Unknown", else by the
    // remembered type with the time stamp, else the last part of the URL's
    // path; always a plain base name (see safeBaseName).
    static QString fileName(const QString &suggested, const QString &mimeType, const QUrl &url,
                            const QString &timeStr);
    // The last path part of name with no "/" and not "." or ".."; empty
    // becomes the time stamp.
    static QString safeBaseName(const QString &name, const QString &timeStr);

    QString stagingFolder() const { return m_c.stagingFolder; }
    // The response type of the latest navigation (downloads name by it).
    QString mimeType() const { return m_mimeType; }
    void setMimeType(const QString &mimeType) { m_mimeType = mimeType; }

    // Where the web view writes download id while it runs.
    QString partPath(quint32 id) const;

    // The web view's reports about download id.
    void progress(quint32 id, qint64 received, qint64 total);
    void finished(quint32 id, const QUrl &url, const QString &suggestedName);
    void failed(quint32 id, const QString &error);

    // A page's "downloadFile" message (no view registers that name today):
    // the file at content is fetched (without blocking the window, at most
    // kFileFetchTimeoutMs), staged under the plain base name of name and
    // offered by the save step with the latest response type. A fetch that
    // fails is the download alert; nothing is offered. Only http and https
    // addresses are fetched: any other is refused with a log line and the
    // failure tip.
    static constexpr int kFileFetchTimeoutMs = 30000;
    void downloadFile(const QUrl &content, const QString &name);
    // An http or https address with a host.
    static bool isFetchable(const QUrl &url);

    // The save step: the chooser with fileName proposed, then the copy, its
    // tip, and the staged file deleted.
    void saveFileWithLocation(const QString &location, const QString &mimeType, const QString &fileName);

  private:
    void tip(const QString &text, const QString &image) const;

    Collaborators m_c;
    QString m_mimeType;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
