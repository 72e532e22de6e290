#pragma once

#include "device/QXOTAModel.h"

#include <QString>

#include <functional>

class NotificationCenter;
class QNetworkAccessManager;
class QNetworkReply;
class QXHttpRequestManager;
class QXOTAAppUpdateAlert;
class QXUserInfoData;

// Keeps the firmware of the device and of its USB receiver current and
// offers newer versions of the application.
//
// The cloud is asked for the newest firmware of the connected product; an
// offered image is downloaded into the application's documents folder as
// "<product code>_<file name>" and its path remembered per product. A file
// is only kept when its download completed with a 2xx status, and it is
// written whole or not at all; an image larger than kMaxImageBytes is not
// read further and counts as a failed download. The transfer to the device is the command
// managers' (QXOTAHidTransfer, QXBLEMouseCommandManager).
//
// At start-up the application's version is compared with a version text
// file on the maker's web host; a newer one is offered in an alert whose
// second button opens the download page. Main thread only.
class QXOTAUpdateManager {
public:
    // User-defaults keys of the stored image paths, by product code.
    static inline const QString kOTAFilePathKeyFormat = QStringLiteral("kOTAFilePathKey_%1");
    static inline const QString kOTAFilePathDongleKeyFormat = QStringLiteral("kOTAFilePathDongleKey_%1");
    // The page that offers the newest application (replaceable like the
    // other addresses of the maker's services).
    static inline const QString kAppDownloadURLKey = QStringLiteral("QX_AppDownloadURL_Key");
    static inline const QString kDefaultAppDownloadURL = QStringLiteral("https://www.quellix.invalid/Quellix_BLE/");
    // The largest firmware image kept. Images are text of one value per
    // line, a few megabytes at most; a server sending more is sending
    // something else, and the download stops there.
    static constexpr qint64 kMaxImageBytes = 16 * 1024 * 1024;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        NotificationCenter *notifications = nullptr;
        QXHttpRequestManager *http = nullptr;
        // Downloads; null: the request manager's own session.
        QNetworkAccessManager *network = nullptr;
        // Null: QXOTAAppUpdateAlertBox.
        QXOTAAppUpdateAlert *alert = nullptr;
        // The running application's version; empty: the application's own.
        QString applicationVersion;
        // The largest image kept; 0: kMaxImageBytes.
        qint64 maxImageBytes = 0;
    };

    explicit QXOTAUpdateManager(const Collaborators &collaborators);
    ~QXOTAUpdateManager();
    QXOTAUpdateManager(const QXOTAUpdateManager &) = delete;
    QXOTAUpdateManager &operator=(const QXOTAUpdateManager &) = delete;

    static QXOTAUpdateManager &sharedInstance();

    void setAlert(QXOTAAppUpdateAlert *alert);

    // Asks the cloud for the device firmware and downloads a new image.
    void checkOTAInfo();
    // The same for the receiver firmware.
    void checkDongleOTAInfo();

    // Whether a downloaded image is present at the stored path.
    bool needUpdate();
    bool needUpdateDongle();
    QString filePath() const;
    QString filePathDongle() const;
    // Remove the image and clear its stored path; nothing when no file is there.
    void deleteOTAFile();
    void deleteDongleOTAFile();

    void downLoadFileFromUrl(const QString &url);
    void downLoadDongleFileFromUrl(const QString &url);

    void checkAppVersion();
    void showAppUpdateAlertView();

    QXOTAModelPtr otaModel() const { return m_otaModel; }
    QXOTAModelPtr otaDongleModel() const { return m_otaDongleModel; }

    // The stored image paths of a product ("" when none).
    static QString storedFilePath(const QString &productCode);
    static QString storedDongleFilePath(const QString &productCode);
    // A name offered by a server reduced to one plain file name: no folders,
    // no control characters, never "." or "..".
    static QString plainFileName(const QString &offered);
    // Versions compared as people read them: digit runs by value, other
    // characters without regard to case. Negative, zero or positive.
    static int compareVersions(const QString &a, const QString &b);

private:
    enum class Image { Device, Receiver };
    void check(Image image);
    void download(const QString &url, Image image);
    void downloadFinished(QNetworkReply *reply, Image image, const QString &productCode, const QString &offeredNum);
    void versionFileFinished(QNetworkReply *reply);
    bool deleteImage(const QString &key);
    QNetworkAccessManager &network() const;
    QString applicationVersion() const;

    QXUserInfoData &m_info;
    NotificationCenter &m_notifications;
    QXHttpRequestManager &m_http;
    QNetworkAccessManager *m_network;
    QXOTAAppUpdateAlert *m_alert;
    QString m_applicationVersion;
    qint64 m_maxImageBytes;
    QXOTAModelPtr m_otaModel;
    QXOTAModelPtr m_otaDongleModel;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
