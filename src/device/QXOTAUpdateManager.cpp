/*
 * Keeps firmware images and the application version current. A cloud check per image kind sends
 * the product code and the current firmware or receiver version, then stores the returned offer.
 * The offer's image is downloaded unless the same file name is already recorded and present. Each
 * download is size-capped, written whole under a product-prefixed name and recorded in user
 * defaults per product, after which a status notification is posted. The application check waits
 * for the host lookup, fetches a small version file and, when it names a newer version, asks the
 * alert whether to open the download page. Callbacks check m_alive, so they do nothing once the
 * manager is gone.
 */
#include "device/QXOTAUpdateManager.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXHostReach.h"
#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "device/QXOTAAppUpdateAlertBox.h"
#include "device/QXOTANotifications.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace {

// This box is used whenever no alert is given or the alert is reset to null. It has no parent
// function, so it attaches to the active window.
QXOTAAppUpdateAlertBox &defaultAlert()
{
    static QXOTAAppUpdateAlertBox box;
    return box;
}

// The file name a server suggests: the Content-Disposition name when it
// gives one, else the last segment of the address's path.
QString suggestedFileName(const QNetworkReply &reply)
{
    // A missing header gives an empty string, which matches neither pattern and falls through to
    // the address's file name.
    const QString disposition = QString::fromUtf8(reply.rawHeader("Content-Disposition"));
    static const QRegularExpression extended(QStringLiteral("filename\\*\\s*=\\s*[^']*'[^']*'([^;]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*(\"([^\"]*)\"|[^;]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The extended form is tried first, so filename*=UTF-8''a%20b.bin gives "a b.bin" after
    // percent decoding, even when a plain filename is present too.
    QRegularExpressionMatch match = extended.match(disposition);
    if (match.hasMatch())
        return QUrl::fromPercentEncoding(match.captured(1).trimmed().toUtf8());
    match = plain.match(disposition);
    if (match.hasMatch())
        return match.captured(2).isNull() ? match.captured(1).trimmed() : match.captured(2);
    return reply.url().fileName();
}

// A reply that arrived whole with a 2xx status.
bool arrivedComplete(QNetworkReply &reply, const QByteArray &body, QString *why)
{
    // Transport errors are checked before status. A missing status attribute reads as 0 and fails
    // the 2xx test.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError) {
        *why = reply.errorString();
        return false;
    }
    if (status < 200 || status > 299) {
        *why = QStringLiteral("HTTP status %1").arg(status);
        return false;
    }
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length header any body size is accepted. With one, a 900-byte body against
    // 1000 announced fails as "900 of 1000 bytes".
    if (length.isValid() && length.toLongLong() != body.size()) {
        *why = QStringLiteral("%1 of %2 bytes").arg(body.size()).arg(length.toLongLong());
        return false;
    }
    return true;
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file at
    // that path untouched.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Set on a download cut off for its size.
constexpr const char *kTooLargeProperty = "quellixTooLarge";
// A version file holds one short line; more is not a version file.
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

// Bodies are held in memory until they are written: a server announcing or
// sending more than `limit` bytes is cut off, and the reply marked so.
void abortWhenLargerThan(QNetworkReply *reply, qint64 limit)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        // total is -1 while the size is unknown, so it never exceeds the limit. The property makes
        // the abort happen once, and it lets the finished handler tell a cut-off from other
        // errors.
        if ((received > limit || total > limit) && !reply->property(kTooLargeProperty).toBool()) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
}

bool wasTooLarge(const QNetworkReply &reply)
{
    return reply.property(kTooLargeProperty).toBool();
}

QString lastPathComponent(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

// info, notifications and http are dereferenced at once and must be non-null. A maxImageBytes of
// zero or less means kMaxImageBytes.
QXOTAUpdateManager::QXOTAUpdateManager(const Collaborators &c)
    : m_info(*c.info),
      m_notifications(*c.notifications),
      m_http(*c.http),
      m_network(c.network),
      m_alert(c.alert ? c.alert : &defaultAlert()),
      m_applicationVersion(c.applicationVersion),
      m_maxImageBytes(c.maxImageBytes > 0 ? c.maxImageBytes : kMaxImageBytes)
{
}

QXOTAUpdateManager::~QXOTAUpdateManager() = default;

QXOTAUpdateManager &QXOTAUpdateManager::sharedInstance()
{
    static QXOTAUpdateManager manager([] {
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.notifications = &NotificationCenter::defaultCenter();
        c.http = &QXHttpRequestManager::sharedInstance();
        return c;
    }());
    return manager;
}

void QXOTAUpdateManager::setAlert(QXOTAAppUpdateAlert *alert)
{
    m_alert = alert ? alert : &defaultAlert();
}

QNetworkAccessManager &QXOTAUpdateManager::network() const
{
    // Requests go through the injected network manager when there is one, else through the HTTP
    // request manager's session manager.
    return m_network ? *m_network : m_http.urlSessionManager();
}

QString QXOTAUpdateManager::applicationVersion() const
{
    return m_applicationVersion.isEmpty() ? QCoreApplication::applicationVersion() : m_applicationVersion;
}

// ---- Stored images ----

QString QXOTAUpdateManager::storedFilePath(const QString &productCode)
{
    return UserDefaults::standard().stringForKey(kOTAFilePathKeyFormat.arg(productCode));
}

QString QXOTAUpdateManager::storedDongleFilePath(const QString &productCode)
{
    return UserDefaults::standard().stringForKey(kOTAFilePathDongleKeyFormat.arg(productCode));
}

QString QXOTAUpdateManager::filePath() const
{
    return storedFilePath(m_info.productCode());
}

QString QXOTAUpdateManager::filePathDongle() const
{
    return storedDongleFilePath(m_info.productCode());
}

bool QXOTAUpdateManager::needUpdate()
{
    const QString path = filePath();
    // True only when a path is recorded and names an existing regular file; a recorded path whose
    // file was removed reads false.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool QXOTAUpdateManager::needUpdateDongle()
{
    const QString path = filePathDongle();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool QXOTAUpdateManager::deleteImage(const QString &key)
{
    const QString path = UserDefaults::standard().stringForKey(key);
    // The recorded path is cleared only after the file is actually removed, so a failed removal
    // keeps the record.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !QFile::remove(path))
        return false;
    UserDefaults::standard().setValue(key, QString());
    return true;
}

void QXOTAUpdateManager::deleteOTAFile()
{
    deleteImage(kOTAFilePathKeyFormat.arg(m_info.productCode()));
}

void QXOTAUpdateManager::deleteDongleOTAFile()
{
    deleteImage(kOTAFilePathDongleKeyFormat.arg(m_info.productCode()));
}

QString QXOTAUpdateManager::plainFileName(const QString &offered)
{
    // Both slash kinds count as separators, so ../a\b.bin becomes b.bin. Control characters are
    // removed, and a name over 200 characters keeps only its last 200.
    QString name = offered.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    name = name.trimmed();
    if (name.size() > 200)
        name = name.right(200);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Unknown");
    return name;
}

// ---- Cloud check ----

void QXOTAUpdateManager::checkOTAInfo()
{
    check(Image::Device);
}

void QXOTAUpdateManager::checkDongleOTAInfo()
{
    check(Image::Receiver);
}

void QXOTAUpdateManager::check(Image image)
{
    auto scene = std::make_shared<QXOTAUpdateScene>();
    if (image == Image::Device) {
        scene->setType(QStringLiteral("MOUSE"));
        // The device version is sent upper-cased with every V removed, so v1.2.3 goes as 1.2.3;
        // the receiver version is sent as stored.
        scene->setNum(m_info.mouseInfoItem().firmwareVersion().toUpper().remove(QLatin1Char('V')));
    } else {
        scene->setType(QStringLiteral("USB"));
        scene->setNum(m_info.mouseInfoItem().dongleVersion());
    }
    scene->setProductCode(m_info.productCode());
    m_http.httpRequestWithScene(scene, [this, image, alive = std::weak_ptr<bool>(m_alive)](bool ok,
                                                                                         const QVariant &result) {
        // A failed request leaves the previous offer in place; a successful one replaces it even
        // when the reply was not a dictionary.
        if (alive.expired() || !ok)
            return;
        const QXOTAModelPtr model = QXOTAModel::fromVariant(result);
        (image == Image::Device ? m_otaModel : m_otaDongleModel) = model;
        if (model->downloadUrl().isEmpty())
            return;
        const QString productCode = m_info.productCode();
        const QString stored =
            lastPathComponent(image == Image::Device ? filePath() : filePathDongle()).remove(productCode + QLatin1Char('_'));
        const QString offered = plainFileName(QUrl(model->downloadUrl()).fileName());
        const bool present = image == Image::Device ? needUpdate() : needUpdateDongle();
        // An empty stored name never matches, so an offer with no recorded image is downloaded.
        if (!stored.isEmpty() && stored == offered && present)
            return; // the image is here already
        download(model->downloadUrl(), image);
    });
}

// ---- Downloads ----

void QXOTAUpdateManager::downLoadFileFromUrl(const QString &url)
{
    download(url, Image::Device);
}

void QXOTAUpdateManager::downLoadDongleFileFromUrl(const QString &url)
{
    download(url, Image::Receiver);
}

void QXOTAUpdateManager::download(const QString &url, Image image)
{
    if (url.isEmpty())
        return;
    // Redirects are followed only when they do not step down from https to http.
    QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The offer and the product the image belongs to, as they were when it was asked for.
    const QString productCode = m_info.productCode();
    // The offered version is taken now, because a later check may replace the offer before this
    // download ends.
    const QXOTAModelPtr offer = image == Image::Device ? m_otaModel : m_otaDongleModel;
    const QString offeredNum = offer ? offer->num() : QString();
    QNetworkReply *reply = network().get(request);
    abortWhenLargerThan(reply, m_maxImageBytes);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, reply, image, productCode, offeredNum, alive = std::weak_ptr<bool>(m_alive)] {
                         // The reply is scheduled for deletion first, so it goes whether or not
                         // the manager still exists.
                         reply->deleteLater();
                         if (!alive.expired())
                             downloadFinished(reply, image, productCode, offeredNum);
                     });
}

void QXOTAUpdateManager::downloadFinished(QNetworkReply *reply, Image image, const QString &productCode,
                                          const QString &offeredNum)
{
    const bool tooLarge = wasTooLarge(*reply);
    // A cut-off body is not read, and why keeps its preset text; arrivedComplete overwrites why on
    // any other failure.
    const QByteArray body = tooLarge ? QByteArray() : reply->readAll();
    QString why = QStringLiteral("larger than %1 bytes").arg(m_maxImageBytes);
    if (!tooLarge && arrivedComplete(*reply, body, &why)) {
        const QString name = plainFileName(suggestedFileName(*reply));
        // The image is kept as product code, underscore and the sanitized server name, for example
        // /P1_fw.bin, resolved by QXToolManager::getFilePath.
        const QString path = QXToolManager::getFilePath(QStringLiteral("/%1_%2").arg(productCode, name));
        if (writeWhole(path, body)) {
            const QString key = (image == Image::Device ? kOTAFilePathKeyFormat : kOTAFilePathDongleKeyFormat)
                                    .arg(productCode);
            // Only a written file is recorded. For a receiver image, the offered version is also
            // stored as the receiver's version.
            UserDefaults::standard().setValue(key, path);
            if (image == Image::Receiver)
                m_info.mouseInfoItem().setDongleVersion(offeredNum);
        } else {
            QXToolManager::writeLog(QStringLiteral("Firmware image could not be written: %1").arg(path));
        }
    } else {
        QXToolManager::writeLog(
            QStringLiteral("Firmware download of %1 not kept: %2").arg(reply->url().toString(), why));
    }
    // The status notification goes out on every outcome, whether the image was kept or not.
    m_notifications.post(QXOTANotifications::kUpdateOTAStatusNotification);
}

// ---- Application version ----

int QXOTAUpdateManager::compareVersions(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    // Runs of digits are compared by numeric value and other characters one by one, ignoring case.
    // For example, 1.10 against 1.9 gives 1, and 1.02 against 1.2 gives 0.
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i;
            qsizetype je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            // Compare the runs by value: without leading zeros, the longer is larger.
            QStringView x = QStringView(a).sliced(i, ie - i);
            QStringView y = QStringView(b).sliced(j, je - j);
            // Leading zeros are dropped but one digit is kept, so 000 compares as 0. Runs of equal
            // length then compare as text, which orders digits numerically.
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.sliced(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.sliced(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0)
                return c < 0 ? -1 : 1;
            i = ie;
            j = je;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one string is a prefix of the other, the longer counts as newer, so 1.0a against 1.0
    // gives 1.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// An https request makes the network stack load its TLS library, read the
// system's TLS configuration and certificate folder and ask for proxies:
// megabytes and tens of milliseconds. When the host has no address, as an
// unpublished one has not, and no proxy would carry the request, the check
// ends without any of that.
void QXOTAUpdateManager::checkAppVersion()
{
    const QUrl url(QXCloudURLs::appVersionURL(), QUrl::TolerantMode);
    // The request is built only after the host lookup answers, and it checks m_alive again because
    // the lookup may finish after the manager is gone.
    auto request = [this, url, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        QNetworkRequest request{url};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = network().get(request);
        abortWhenLargerThan(reply, kMaxVersionFileBytes);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, alive] {
            reply->deleteLater();
            if (!alive.expired())
                versionFileFinished(reply);
        });
    };
    QXHostReach::whenKnown(url, QCoreApplication::instance(), [request, url](bool mayReach) {
        if (!mayReach) {
            QXToolManager::writeLog(QStringLiteral("Version file not read: Host %1 not found").arg(url.host()));
            return;
        }
        request();
    });
}

void QXOTAUpdateManager::versionFileFinished(QNetworkReply *reply)
{
    const bool tooLarge = wasTooLarge(*reply);
    const QByteArray body = tooLarge ? QByteArray() : reply->readAll();
    QString why = QStringLiteral("larger than %1 bytes").arg(kMaxVersionFileBytes);
    if (tooLarge || !arrivedComplete(*reply, body, &why)) {
        QXToolManager::writeLog(QStringLiteral("Version file not read: %1").arg(why));
        return;
    }
    // The file is stored under the server's sanitized name, removing any earlier copy first. A
    // failed write is only logged, and the body is still checked.
    const QString path = QXToolManager::getFilePath(QLatin1Char('/') + plainFileName(suggestedFileName(*reply)));
    QXToolManager::deleteFileWithPath(path);
    if (!writeWhole(path, body))
        QXToolManager::writeLog(QStringLiteral("Version file could not be kept: %1").arg(path));
    // A version file holds one version, perhaps with a line end; anything
    // else (an error page served as text, say) offers nothing.
    QString text = QString::fromUtf8(body).trimmed();
    // A leading v or V is dropped, so V2.3.1 with a line end becomes 2.3.1.
    if (text.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        text.remove(0, 1);
    static const QRegularExpression versionLike(QStringLiteral("^[0-9][0-9A-Za-z.\\-+_]{0,63}$"));
    // The text must start with a digit and hold at most 64 characters of digits, letters, dots,
    // hyphens, plus signs and underscores; a markup page fails at its first character.
    if (!versionLike.match(text).hasMatch())
        return;
    // Only a strictly newer version asks; equal or older versions stay silent.
    if (compareVersions(text, applicationVersion()) > 0)
        showAppUpdateAlertView();
}

void QXOTAUpdateManager::showAppUpdateAlertView()
{
    m_alert->ask(rozAppLocalizedString(QStringLiteral("检测到有新版本，是否升级？")),
                 rozAppLocalizedString(QStringLiteral("取消")), rozAppLocalizedString(QStringLiteral("确定")),
                 [](bool confirmed) {
                     // Confirming opens the address stored under kAppDownloadURLKey after
                     // trimming, or kDefaultAppDownloadURL when that is empty.
                     if (!confirmed)
                         return;
                     QString address = UserDefaults::standard().stringForKey(kAppDownloadURLKey).trimmed();
                     if (address.isEmpty())
                         address = kDefaultAppDownloadURL;
                     if (!Service<Workspace>::get().openUrl(QUrl(address, QUrl::TolerantMode)))
                         QXToolManager::writeLog(QStringLiteral("The download page could not be opened: ") + address);
                 });
}
