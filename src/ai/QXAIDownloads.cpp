/*
 * Handles files from the AI page along two paths, both ending in saveFileWithLocation. For
 * downloads run by the web view, progress, finished and failed are keyed by an id. finished
 * renames that id's .part file in the staging folder to a base name built by fileName, then offers
 * it for saving. downloadFile fetches http or https addresses itself through a network manager
 * made on first use, and writes the reply to the staging folder in one commit. The type stored by
 * setMimeType picks default names and the tip wording. The save step asks the chooser for a
 * destination, copies the file there, shows the outcome and deletes the staged file, unless the
 * user cancels.
 */
#include "ai/QXAIDownloads.h"

#include "foundation/MMString.h"
#include "foundation/QXToolManager.h"
#include "platform/Alerts.h"
#include "platform/SaveChooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString kExcel = QStringLiteral("application/vnd.ms-excel");

} // namespace

QXAIDownloads::QXAIDownloads(Collaborators c) : m_c(std::move(c)) {}

QXAIDownloads::~QXAIDownloads()
{
    // A fetch still under way reports to nobody.
    if (m_network)
        for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>()) {
            // Disconnecting before the abort stops the abort from firing finished into handlers
            // that capture this object.
            QObject::disconnect(reply, nullptr, nullptr, nullptr);
            reply->abort();
        }
}

bool QXAIDownloads::isDownloadType(const QString &mimeType)
{
    static const QStringList listed{
        QStringLiteral("application/vnd.ms-word"),
        kExcel,
        QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
        QStringLiteral("application/octet-stream"),
        QStringLiteral("image/png"),
        QStringLiteral("text/markdown"),
        QStringLiteral("image/jpeg"),
        QStringLiteral("application/zip"),
        QStringLiteral("attachment/file"),
    };
    // Any "application/vnd" type also counts, so types not in the list, such as
    // "application/vnd.android.package-archive", are still saved.
    return listed.contains(mimeType) || mimeType.startsWith(QLatin1String("application/vnd"));
}

QString QXAIDownloads::safeBaseName(const QString &name, const QString &timeStr)
{
    // Keeps what follows the last "/" and then the last "\", so "a/b\\c.txt " becomes "c.txt".
    // Replacing "." and ".." keeps the joined path inside the staging folder.
    QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    base.remove(QChar(0));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return timeStr;
    return base;
}

QString QXAIDownloads::fileName(const QString &suggested, const QString &mimeType, const QUrl &url,
                                const QString &timeStr)
{
    QString name;
    // "Unknown" from the server counts as no name.
    if (!suggested.isEmpty() && suggested != QLatin1String("Unknown")) {
        name = suggested;
    } else {
        static const QHash<QString, QString> extensions{
            {QStringLiteral("application/vnd.ms-word"), QStringLiteral("docx")},
            {kExcel, QStringLiteral("xlsx")},
            {QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
             QStringLiteral("pptx")},
            {QStringLiteral("image/png"), QStringLiteral("png")},
            {QStringLiteral("attachment/file"), QStringLiteral("xlsx")},
        };
        // For "image/png" with time stamp T the name is "T.png". A type not in the table takes the
        // URL's last path part, so "/files/r.pdf" gives "r.pdf". An empty path part falls back to
        // T through safeBaseName.
        const auto ext = extensions.constFind(mimeType);
        name = ext != extensions.constEnd() ? timeStr + QLatin1Char('.') + *ext
                                            : url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    }
    return safeBaseName(name, timeStr);
}

void QXAIDownloads::tip(const QString &text, const QString &image) const
{
    if (m_c.showTip)
        m_c.showTip(text, image);
}

QString QXAIDownloads::partPath(quint32 id) const
{
    // Made on each call so the folder exists before the web view starts writing the part file.
    QDir().mkpath(m_c.stagingFolder);
    return m_c.stagingFolder + QStringLiteral("/%1.part").arg(id);
}

void QXAIDownloads::progress(quint32, qint64 received, qint64 total)
{
    if (total > 0) {
        // For example 512 of 2048 bytes shows as 25.00%.
        const float percent = float(received) / float(total) * 100.0f;
        tip(QString::asprintf("已下载%.2f%%", double(percent)), QStringLiteral("download"));
    } else {
        // No total reported: how much has come, without a percentage.
        tip(QStringLiteral("已下载%1").arg(QLocale().formattedDataSize(received)), QStringLiteral("download"));
    }
}

void QXAIDownloads::finished(quint32 id, const QUrl &url, const QString &suggestedName)
{
    tip(QString::asprintf("已下载%.d%%", 100), QStringLiteral("download"));
    const QString name = fileName(suggestedName, m_mimeType, url, MMString::getTimeStr());
    const QString part = partPath(id);
    const QString destination = m_c.stagingFolder + QLatin1Char('/') + name;
    // The name is a base name, so the staged file stays in the folder.
    if (QFileInfo::exists(destination) && !QFile::remove(destination)) {
        if (m_c.log)
            m_c.log(QStringLiteral("download: could not replace %1").arg(destination));
        return;
    }
    if (!QFile::rename(part, destination)) {
        if (m_c.log)
            m_c.log(QStringLiteral("download: could not stage %1").arg(destination));
        return;
    }
    saveFileWithLocation(destination, m_mimeType, name);
}

void QXAIDownloads::failed(quint32 id, const QString &error)
{
    // What arrived of it is no use.
    QFile::remove(partPath(id));
    if (m_c.alerts != nullptr)
        m_c.alerts->showInformational(QStringLiteral("下载出错"), error, QStringLiteral("确定"));
}

bool QXAIDownloads::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void QXAIDownloads::downloadFile(const QUrl &content, const QString &name)
{
    // The page names the address: a local file or one of the application's
    // own resources would be copied out and offered for saving.
    if (!isFetchable(content)) {
        const QString scheme = content.scheme().isEmpty() ? QStringLiteral("(none)") : content.scheme();
        if (m_c.log)
            m_c.log(QStringLiteral("download: refused an address of scheme %1").arg(scheme));
        tip(QStringLiteral("下载失败，error=unsupported address (%1)").arg(scheme), QStringLiteral("error_icon"));
        return;
    }
    // The name is fixed when the request is made, so its time-stamp fallback uses the request
    // time.
    const QString base = safeBaseName(name, MMString::getTimeStr());
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(content);
    request.setTransferTimeout(kFileFetchTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    // The manager is the connection context, so destroying it drops this handler along with the
    // replies it owns.
    QObject::connect(reply, &QNetworkReply::finished, m_network.get(), [this, reply, base] {
        // deleteLater keeps the reply readable for the rest of this handler.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            if (m_c.alerts != nullptr)
                m_c.alerts->showInformational(QStringLiteral("下载出错"), reply->errorString(), QStringLiteral("确定"));
            return;
        }
        QDir().mkpath(m_c.stagingFolder);
        // A base name: the staged file stays in the folder.
        const QString staged = m_c.stagingFolder + QLatin1Char('/') + base;
        // QSaveFile writes to a temporary file and renames it on commit, so a failed or short
        // write leaves no file at the staged path.
        QSaveFile file(staged);
        const QByteArray bytes = reply->readAll();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            if (m_c.log)
                m_c.log(QStringLiteral("download: could not stage %1").arg(staged));
            return;
        }
        // Uses the type stored when the reply finishes, not when it was requested.
        saveFileWithLocation(staged, m_mimeType, base);
    });
}

void QXAIDownloads::saveFileWithLocation(const QString &location, const QString &mimeType, const QString &fileName)
{
    if (m_c.saveChooser == nullptr)
        return;
    const QString chosen = m_c.saveChooser->chooseSaveFile(QString(), QString(), fileName);
    if (chosen.isEmpty())
        return; // cancelled: the staged file stays
    const bool excel = mimeType == kExcel;
    QString error;
    // QFile::copy does not overwrite, so an existing destination is removed first; if that fails,
    // the copy is skipped and the error is shown.
    if (QFileInfo::exists(chosen) && !QFile::remove(chosen))
        error = QStringLiteral("could not replace %1").arg(chosen);
    QFile staged(location);
    if (error.isEmpty() && !staged.copy(chosen))
        error = staged.errorString();
    if (error.isEmpty())
        tip(excel ? QStringLiteral("下载完成") : QStringLiteral("导出完成"), QStringLiteral("success_icon"));
    else
        tip((excel ? QStringLiteral("下载失败，error=%1") : QStringLiteral("导出失败，error=%1")).arg(error),
            QStringLiteral("error_icon"));
    // Reached after any choice, whether or not the copy succeeded, so the staged file is deleted
    // either way.
    QXToolManager::deleteFileWithPath(location);
}
