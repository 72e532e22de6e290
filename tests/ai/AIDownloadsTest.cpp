// Downloads of the AI page: which responses are saved, how files are named
// and staged, the save chooser, the tips and the alert. A stand-in for the
// web engine fetches each file from the loopback server into the place the
// window gives and reports what the engine reports.
#include "AIWindowRig.h"
#include "common/PostedWork.h"

#include "foundation/MMString.h"
#include "peers/HttpPeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fetches url as the engine would, writing the file where the window says.
void engineDownload(AIWindowRig &rig, quint32 id, const QUrl &url, const QString &suggestedName)
{
    // The manager and its reply live only for this call. qWaitFor keeps the event loop running so
    // that the loopback server can answer and the reply can finish before any bytes are read.
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    bool done = false;
    QObject::connect(reply, &QNetworkReply::finished, [&] { done = true; });
    // This is EXPECT, not ASSERT, so a timeout is recorded and the steps below still run on
    // whatever has arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    // The window is given the response's Content-Type and returns the path the engine should write
    // into. A cancelled download later leaves its bytes at that place in the staging folder.
    const QString part =
        rig.web->downloadStarted(id, reply->header(QNetworkRequest::ContentTypeHeader).toString());
    const QByteArray bytes = reply->readAll();
    // This is the total the server announced. For a cut body it is larger than what readAll
    // returned.
    const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    QFile file(part);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is written in two halves with a progress report between them. For a 64-byte body,
    // progress is reported at 32 of 64, which the window shows as 50.00%.
    file.write(bytes.left(bytes.size() / 2));
    rig.web->downloadProgress(id, bytes.size() / 2, total);
    file.write(bytes.mid(bytes.size() / 2));
    file.close();
    // Both halves are written before the error is checked. A broken fetch still leaves a partial
    // file, and the window must not offer it for saving.
    if (reply->error() == QNetworkReply::NoError) {
        rig.web->downloadProgress(id, bytes.size(), total);
        rig.web->downloadFinished(id, url, suggestedName);
    } else {
        rig.web->downloadFailed(id, reply->errorString());
    }
    // The reply is deleted here, before the manager that made it goes out of scope.
    delete reply;
}

// Builds an answer that sets only the Content-Type and body, leaving every other answer field at
// its default.
HttpPeerAnswer typed(const QByteArray &type, const QByteArray &body)
{
    HttpPeerAnswer a;
    a.contentType = type;
    a.body = body;
    return a;
}

class AIDownloads : public ::testing::Test {
  protected:
    // Fixes the clock, so MMString::getTimeStr and the time-stamp file names are always
    // 1700000000. The destructor passes an empty function so that later tests get the real clock
    // back.
    AIDownloads() { MMString::setClockForTesting([] { return 1700000000.0; }); }
    ~AIDownloads() override { MMString::setClockForTesting({}); }

    // The staging folder and the chosen places are siblings inside the same temporary downloads
    // folder. This lets one folder listing show anything that escaped staging.
    QString staging() const { return rig.downloads.path() + "/staging"; }
    QString chosen(const QString &name) const { return rig.downloads.path() + "/" + name; }
    // A file that cannot be opened reads as an empty array, so a missing file never equals a
    // non-empty body.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    AIWindowRig rig;
    HttpPeer peer;
};

TEST_F(AIDownloads, SavedTypesAreTheListedOnesAndEveryVendorDocument)
{
    // didReceiveResponse returns true for a type the window saves instead of displaying. The last
    // two are vendor document types outside the ms-word and ms-excel pair.
    for (const char *type : {"application/vnd.ms-word", "application/vnd.ms-excel", "application/octet-stream",
                             "image/png", "image/jpeg", "text/markdown", "application/zip", "attachment/file",
                             "application/vnd.openxmlformats-officedocument.presentationml.presentation",
                             "application/vnd.oasis.opendocument.text"})
        EXPECT_TRUE(rig.web->didReceiveResponse(type)) << type;
    // The empty type is refused like any other type not on the list.
    for (const char *type : {"text/html", "application/json", "image/gif", ""})
        EXPECT_FALSE(rig.web->didReceiveResponse(type)) << type;
    // The latest response's type is remembered, saved or not.
    rig.web->didReceiveResponse("image/png");
    // The second, refused type still replaces the first as the remembered type.
    rig.web->didReceiveResponse("text/html");
    EXPECT_EQ(rig.web->downloads().mimeType(), "text/html");
}

TEST_F(AIDownloads, TypedFilesAreNamedStagedCopiedWhereChosenAndUnstaged)
{
    // With the fixed clock, this is the stem used for rows that have no usable name.
    const QString t = MMString::getTimeStr();
    struct Row {
        const char *name;
        QByteArray path;
        QByteArray type;
        QString suggested;
        QString expectedName;
        QString tip;
    };
    // Each row is one naming case. An "Unknown" or empty suggestion becomes the time stamp plus an
    // extension chosen from the type: .docx for ms-word, .xlsx for attachment/file. An empty
    // suggestion on an OpenDocument type takes the URL's last segment. An encoded ../ is reduced
    // to its base name. A bare ".." becomes the time stamp with no extension. Only the ms-excel
    // row expects the 下载完成 tip; the others expect 导出完成.
    const Row rows[] = {
        {"spreadsheet with its name", "/f/report.xlsx", "application/vnd.ms-excel", "report.xlsx", "report.xlsx",
         "下载完成"},
        {"\"Unknown\" word file", "/f/x", "application/vnd.ms-word", "Unknown", t + ".docx", "导出完成"},
        {"attachment/file without a name", "/f/y", "attachment/file", "", t + ".xlsx", "导出完成"},
        {"OpenDocument: the URL's last part", "/f/notes.odt", "application/vnd.oasis.opendocument.text", "",
         "notes.odt", "导出完成"},
        {"an encoded ../ stays in the folder", "/f/..%2F..%2Fevil.md", "text/markdown", "", "evil.md", "导出完成"},
        {"a bare .. becomes the time stamp", "/f/z", "application/zip", "..", t, "导出完成"},
    };
    // Each row gets its own download id and its own chosen file, out-1 to out-6, so no row can
    // satisfy another's checks.
    quint32 id = 1;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        rig.tips.clear();
        rig.saveChooser.shown.clear();
        // An even length, so the stand-in's half is exactly 50%.
        const QByteArray body = QByteArray("bytes of " + row.path).leftJustified(64, '.');
        peer.enqueue(typed(row.type, body));
        rig.saveChooser.answer = chosen("out-" + QString::number(id));
        engineDownload(rig, id, QUrl(peer.baseUrl() + QString::fromLatin1(row.path)), row.suggested);

        // Exactly one chooser per download. A second offer of the same file would fail here.
        ASSERT_EQ(rig.saveChooser.shown.size(), 1);
        EXPECT_EQ(rig.saveChooser.shown.first().fileName, row.expectedName);
        EXPECT_EQ(read(rig.saveChooser.answer), body);
        // The four tips come in this order. First the two progress reports with two decimals. Next
        // a whole-number 100% that the window posts once the download has finished. Last the
        // completion tip chosen by the type, with the success icon.
        EXPECT_EQ(rig.tips, (QStringList{"已下载50.00%|download", "已下载100.00%|download", "已下载100%|download",
                                         row.tip + "|success_icon"}));
        // Nothing is left staged, and nothing went outside the folder.
        EXPECT_TRUE(QDir(staging()).entryList(QDir::Files).isEmpty());
        ++id;
    }
    // The encoded ../ row must not have produced evil.md beside the staging folder. Its only copy
    // is at out-5.
    EXPECT_FALSE(QFile::exists(rig.downloads.path() + "/evil.md"));
}

// The first half cancels the chooser. The second half saves over an existing, longer file of the
// same name.
TEST_F(AIDownloads, CancelKeepsTheStagedFileAndAnExistingChoiceIsReplaced)
{
    peer.enqueue(typed("application/vnd.ms-excel", "sheet one"));
    // An empty answer means the chooser was cancelled.
    rig.saveChooser.answer.clear();
    engineDownload(rig, 7, QUrl(peer.baseUrl() + "/a.xlsx"), "a.xlsx");
    // After a cancel, the file stays staged under its suggested name, and no completion tip is
    // posted.
    EXPECT_EQ(read(staging() + "/a.xlsx"), "sheet one");
    EXPECT_FALSE(rig.tips.contains("下载完成|success_icon"));

    QFile old(chosen("a.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer than "sheet two", so an overwrite that kept the old length would
    // leave a tail. The exact comparison below would catch that.
    old.write("an older and longer file");
    old.close();
    peer.enqueue(typed("application/vnd.ms-excel", "sheet two"));
    rig.saveChooser.answer = chosen("a.xlsx");
    engineDownload(rig, 8, QUrl(peer.baseUrl() + "/a.xlsx"), "a.xlsx");
    EXPECT_EQ(read(chosen("a.xlsx")), "sheet two");
    // The second download was staged under the same name as the cancelled one. After the copy, no
    // staged a.xlsx is left.
    EXPECT_FALSE(QFile::exists(staging() + "/a.xlsx"));
    EXPECT_TRUE(rig.tips.contains("下载完成|success_icon"));
}

TEST_F(AIDownloads, ABrokenDownloadIsAnAlertAndNeverASuccess)
{
    HttpPeerAnswer cut = typed("application/vnd.ms-excel", QByteArray(4096, 'x'));
    // The answer is flagged to be cut short, so the reply can end in error; engineDownload then
    // reports downloadFailed instead of finishing.
    cut.cutBodyShort = true;
    peer.enqueue(cut);
    rig.saveChooser.answer = chosen("never.xlsx");
    engineDownload(rig, 3, QUrl(peer.baseUrl() + "/never.xlsx"), "never.xlsx");
    // Exactly one alert. Its informative text is the reply's error string, so it must not be
    // empty.
    ASSERT_EQ(rig.alerts.shown.size(), 1);
    EXPECT_EQ(rig.alerts.shown.first().message, "下载出错");
    EXPECT_FALSE(rig.alerts.shown.first().informativeText.isEmpty());
    EXPECT_EQ(rig.alerts.shown.first().buttonTitle, "确定");
    // A failed download never reaches the chooser or the chosen place, and no tip carries the
    // success icon.
    EXPECT_TRUE(rig.saveChooser.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(chosen("never.xlsx")));
    for (const QString &tip : rig.tips)
        EXPECT_FALSE(tip.endsWith("success_icon")) << tip;
}

TEST_F(AIDownloads, AFailedCopyIsTheFailureTipAndTheStagedFileStillGoes)
{
    peer.enqueue(typed("image/png", "png bytes"));
    // The chosen place is inside a folder that does not exist, so the copy out of staging fails.
    rig.saveChooser.answer = rig.downloads.path() + "/no such folder/pic.png";
    engineDownload(rig, 4, QUrl(peer.baseUrl() + "/pic.png"), "pic.png");
    ASSERT_FALSE(rig.tips.isEmpty());
    // A failed copy replaces the completion tip with the 导出失败 tip, which carries the error text
    // and the error icon.
    EXPECT_TRUE(rig.tips.last().startsWith("导出失败，error=")) << rig.tips.last();
    EXPECT_TRUE(rig.tips.last().endsWith("|error_icon"));
    // The staged file is removed even though the copy failed.
    EXPECT_FALSE(QFile::exists(staging() + "/pic.png"));
}

TEST_F(AIDownloads, APagesDownloadFileMessageIsStagedUnderItsBaseNameAndOffered)
{
    // The server's octet-stream type is not what decides the tip. The window's latest response
    // type, set just below, does.
    peer.enqueue(typed("application/octet-stream", "sheet from the page"));
    rig.web->didReceiveResponse("application/vnd.ms-excel");
    rig.saveChooser.answer = chosen("kept.xlsx");
    // The page's message carries the address to fetch and a name. The name includes ../ parts that
    // must not leave the staging folder.
    rig.web->didReceiveScriptMessage(
        "downloadFile", QVariantMap{{"content", peer.baseUrl() + "/files/1"}, {"name", "../../outside/报表.xlsx"}});
    // The message starts an asynchronous fetch, so the test waits for the chooser instead of
    // checking right away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.saveChooser.shown.isEmpty(); }, 5000));
    EXPECT_EQ(peer.requests().last().target, "/files/1");
    EXPECT_EQ(rig.saveChooser.shown.first().fileName, "报表.xlsx") << "a plain base name";
    EXPECT_EQ(read(chosen("kept.xlsx")), "sheet from the page");
    EXPECT_TRUE(rig.tips.contains("下载完成|success_icon")) << "named by the window's latest type";
    EXPECT_FALSE(QFile::exists(staging() + "/报表.xlsx")) << "unstaged once copied";
    // Neither the ../../outside part nor any folder it names was created.
    EXPECT_FALSE(QDir(rig.downloads.path() + "/outside").exists());
    EXPECT_FALSE(QDir(staging() + "/../outside").exists());

    // Cancelled: it stays staged, inside the folder.
    peer.enqueue(typed("text/markdown", "# notes"));
    // This message is cancelled, so its file stays staged under the name the window gave it.
    rig.saveChooser.answer.clear();
    rig.web->didReceiveScriptMessage("downloadFile", QVariantMap{{"content", peer.baseUrl() + "/files/2"}, {"name", ".."}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.saveChooser.shown.size() == 2; }, 5000));
    // A bare ".." is no usable name, so the file is named by the fixed time stamp, without an
    // extension.
    EXPECT_EQ(rig.saveChooser.shown.last().fileName, "1700000000") << "no usable name: the time stamp";
    EXPECT_EQ(read(staging() + "/1700000000"), "# notes");

    // A fetch that fails is the download alert, and nothing is offered.
    peer.enqueue(HttpPeerAnswer::json("{}", 404));
    rig.web->didReceiveScriptMessage("downloadFile", QVariantMap{{"content", peer.baseUrl() + "/files/3"}, {"name", "x.png"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.alerts.shown.isEmpty(); }, 5000));
    EXPECT_EQ(rig.alerts.shown.first().message, "下载出错");
    EXPECT_EQ(rig.saveChooser.shown.size(), 2);
    EXPECT_FALSE(QFile::exists(staging() + "/x.png"));

    // Other forms of the message do nothing.
    rig.web->didReceiveScriptMessage("downloadFile", QVariantList{peer.baseUrl() + "/files/4"});
    rig.web->didReceiveScriptMessage("downloadFile", QVariantMap{{"name", "y.png"}});
    watchThatNothingHappens();
    // Only the three messages above that carried a content address reached the server.
    EXPECT_EQ(peer.requests().size(), 3);
}

// The page names the address of a "downloadFile" message; only the web's
// are fetched. A local file, the application's own resources, inline data and
// every other scheme are refused: nothing fetched, staged or offered, one log
// line and the failure tip.
TEST_F(AIDownloads, ADownloadFileMessageFetchesOnlyHttpAndHttps)
{
    // A private file inside the downloads folder, which a file: address could otherwise copy out.
    const QString secret = chosen("secret.txt");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("private words");
    }
    // Each address is paired with the scheme name its failure tip must show. A relative address
    // shows "(none)". An http address with no host is refused even though its scheme is http.
    const struct {
        QString address;
        QString scheme; // as the tip names it
    } refused[] = {
        {QUrl::fromLocalFile(secret).toString(), "file"},
        {"qrc:/ai/chrome.html", "qrc"},
        {"data:text/plain;base64,cHJpdmF0ZSB3b3Jkcw==", "data"},
        {"blob:https://chat.example.test/0d2f", "blob"},
        {"ftp://127.0.0.1/secret.txt", "ftp"},
        {"javascript:alert(1)", "javascript"},
        {"secret.txt", "(none)"},
        {"http:///secret.txt", "http"},
    };
    // The log and the tips are cleared per address, so each count below belongs to a single
    // refusal.
    for (const auto &c : refused) {
        SCOPED_TRACE(c.address.toStdString());
        rig.log.clear();
        rig.tips.clear();
        rig.web->didReceiveScriptMessage("downloadFile", QVariantMap{{"content", c.address}, {"name", "copy.txt"}});
        // One pass of the event loop lets any queued work run before the checks, so an
        // asynchronous fetch or offer would be caught.
        QCoreApplication::processEvents();
        EXPECT_TRUE(rig.saveChooser.shown.isEmpty());
        EXPECT_FALSE(QFile::exists(staging() + "/copy.txt"));
        EXPECT_TRUE(rig.alerts.shown.isEmpty());
        // A refusal produces exactly this one tip. It starts with 下载失败, not the 导出失败 of a failed
        // copy, and no alert is raised.
        EXPECT_EQ(rig.tips, QStringList{"下载失败，error=unsupported address (" + c.scheme + ")|error_icon"});
        EXPECT_EQ(rig.log.filter("download: refused").size(), 1) << rig.log.join('\n').toStdString();
    }
    // Across all eight refusals, no request reached the loopback server.
    EXPECT_TRUE(peer.requests().isEmpty());

    // The scheme's case does not matter: fetched and offered.
    peer.enqueue(typed("text/plain", "from the web"));
    rig.saveChooser.answer = chosen("web.txt");
    rig.web->didReceiveScriptMessage(
        "downloadFile", QVariantMap{{"content", "HTTP://" + peer.baseUrl().mid(7) + "/files/web"}, {"name", "web.txt"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.saveChooser.shown.isEmpty(); }, 5000));
    EXPECT_EQ(read(chosen("web.txt")), "from the web");

    // A web address that sends the fetch on to a local file is not followed.
    HttpPeerAnswer redirect = typed("text/plain", "");
    // The server answers 302 with a Location pointing at the private file, so following it would
    // read that file.
    redirect.status = 302;
    redirect.headers << qMakePair(QByteArray("Location"), QUrl::fromLocalFile(secret).toEncoded());
    peer.enqueue(redirect);
    rig.web->didReceiveScriptMessage("downloadFile",
                                     QVariantMap{{"content", peer.baseUrl() + "/files/moved"}, {"name", "moved.txt"}});
    // The redirect ends in the download alert. The chooser count stays at one, and nothing is
    // staged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.alerts.shown.isEmpty(); }, 5000));
    EXPECT_EQ(rig.alerts.shown.first().message, "下载出错");
    EXPECT_EQ(rig.saveChooser.shown.size(), 1);
    EXPECT_FALSE(QFile::exists(staging() + "/moved.txt"));
}

TEST_F(AIDownloads, ProgressWithoutATotalShowsNoPercentage)
{
    // A total of -1 means the size is unknown. The tip still starts with 已下载 but shows no
    // percentage.
    rig.web->downloadProgress(1, 2048, -1);
    ASSERT_EQ(rig.tips.size(), 1);
    EXPECT_FALSE(rig.tips.first().contains('%')) << rig.tips.first();
    EXPECT_TRUE(rig.tips.first().startsWith("已下载"));
}

} // namespace
