// The AI page's downloads through the real web plugin, on a private X server:
// a loopback page whose links answer with an attachment and with types the
// engine would display (a picture, markdown, a spreadsheet). Each file must
// be named as the window names it, staged in the window's own folder and
// copied by the save step where the save chooser says.
#include "AIWindowRig.h"
#include "app/XvfbChildRun.h"
#include "common/TestFolders.h"
#include "peers/HttpPeer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

// Xlib's macros last.
#include "platform/XvfbServer.h"

#ifdef QUELLIX_AIWEB_PLUGIN

namespace {

constexpr char kChildVariable[] = "QX_AI_WEB_DOWNLOADS_XVFB_CHILD";
constexpr int kWaitMs = 20000;

const QByteArray kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>files</title></head>
<body><h1>Files</h1>
<a id="attachment" href="/files/report">report</a>
<a id="sheet" href="/files/sheet.xlsx">sheet</a>
</body></html>)";

HttpPeerAnswer file(const QByteArray &type, const QByteArray &body)
{
    HttpPeerAnswer a;
    a.contentType = type;
    a.body = body;
    return a;
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AIWebDownloadsXvfbTest, LinksAndDisplayedTypesAreStagedNamedAndSaved)
{
    XvfbServer server;
    QX_REQUIRE_XVFB(server);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    runXvfbChild(server.displayName(), "AIWebDownloadsXvfbChild.*", kChildVariable, env);
}

TEST(AIWebDownloadsXvfbChild, Files)
{
    QX_XVFB_CHILD_ONLY(kChildVariable);
    TestFolders folders;
    QXAIWebPlugin::setPathForTesting(QStringLiteral(QUELLIX_AIWEB_PLUGIN));
    HttpPeer peer;
    peer.route("/chat", file("text/html; charset=utf-8", kPage));
    // The engine checks an office document's first bytes against its type
    // and reports an unknown type when they do not match: a workbook starts
    // as a zip archive, an old-style sheet as a compound file.
    const QByteArray workbook = QByteArray("PK\x03\x04", 4) + "attached workbook";
    const QByteArray sheet = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "old-style sheet";
    const QString name = QStringLiteral("季度报表.xlsx");
    HttpPeerAnswer attachment = file("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", workbook);
    attachment.headers.append(
        {"Content-Disposition", "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(name)});
    peer.route("/files/report", attachment);
    peer.route("/files/sheet.xlsx", file("application/vnd.ms-excel", sheet));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    peer.route("/files/chart.png", file("image/png", png));
    peer.route("/files/notes.md", file("text/markdown", "# Notes\n\n- one\n"));
    peer.setDefaultAnswer(HttpPeerAnswer::json("{}", 404));

    AIWindowRig rig(nullptr, true);
    rig.info->setProductCode("7");
    rig.info->setSno("SN1");
    rig.info->setChatGPTURL(peer.baseUrl() + "/chat");
    rig.web->initSubViews();
    rig.web->showWindow();
    ASSERT_NE(rig.web->webView(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.log.join('\n').contains("didFinishNavigation:" + peer.baseUrl()); },
                                kWaitMs))
        << rig.log.join('\n').toStdString();
    const QString staging = rig.downloads.path() + "/staging";
    const auto chosen = [&](const QString &n) { return rig.downloads.path() + "/saved/" + n; };
    ASSERT_TRUE(QDir().mkpath(rig.downloads.path() + "/saved"));

    struct Step {
        const char *what;
        std::function<void()> start;
        QString offeredName;
        QString savedAs; // empty: the chooser is cancelled
        QByteArray body;
        QString tip;
    };
    const QList<Step> steps = {
        {"an attachment link", [&] { rig.web->callJSFuncion("document.getElementById('attachment').click()"); },
         name, "workbook.xlsx", workbook, "导出完成|success_icon"},
        {"a spreadsheet link", [&] { rig.web->callJSFuncion("document.getElementById('sheet').click()"); },
         "sheet.xlsx", "sheet.xlsx", sheet, "下载完成|success_icon"},
        {"a picture the engine shows", [&] { rig.web->webView()->load(QUrl(peer.baseUrl() + "/files/chart.png")); },
         "chart.png", "chart.png", png, "导出完成|success_icon"},
        {"markdown the engine shows", [&] { rig.web->webView()->load(QUrl(peer.baseUrl() + "/files/notes.md")); },
         "notes.md", "", "# Notes\n\n- one\n", ""},
    };
    for (const Step &s : steps) {
        const qsizetype offered = rig.saveChooser.shown.size();
        rig.saveChooser.answer = s.savedAs.isEmpty() ? QString() : chosen(s.savedAs);
        rig.tips.clear();
        s.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.saveChooser.shown.size() > offered; }, kWaitMs))
            << s.what << "\n" << rig.log.join('\n').toStdString();
        EXPECT_EQ(rig.saveChooser.shown.last().fileName, s.offeredName) << s.what;
        if (s.savedAs.isEmpty()) {
            EXPECT_EQ(read(staging + "/" + s.offeredName), s.body) << s.what << ": cancelled, it stays staged";
        } else {
            EXPECT_EQ(read(chosen(s.savedAs)), s.body) << s.what;
            EXPECT_TRUE(rig.tips.contains(s.tip)) << s.what << ": " << rig.tips.join(", ").toStdString() << "\n"
                                                  << rig.log.join("\n").toStdString();
            EXPECT_FALSE(QFile::exists(staging + "/" + s.offeredName)) << s.what << ": unstaged once saved";
        }
        EXPECT_TRUE(rig.alerts.shown.isEmpty()) << s.what;
    }
    // Nothing was written anywhere but the staging folder and the chosen places.
    EXPECT_EQ(QDir(staging).entryList(QDir::Files), QStringList{"notes.md"});
    EXPECT_EQ(QDir(rig.downloads.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"saved", "staging"}));
    // A page the engine showed only to save it steps back to the chat page.
    const auto backAtTheChatPage = [&] {
        qsizetype shown = -1, chat = -1;
        for (qsizetype i = 0; i < rig.log.size(); ++i) {
            if (rig.log[i].startsWith("didFinishNavigation:" + peer.baseUrl() + "/files/"))
                shown = i;
            if (rig.log[i].startsWith("didFinishNavigation:" + peer.baseUrl() + "/chat"))
                chat = i;
        }
        return chat > shown;
    };
    EXPECT_TRUE(rig.log.contains("didFinishNavigation:" + peer.baseUrl() + "/files/chart.png"))
        << "the picture was shown before it was saved";
    EXPECT_TRUE(QTest::qWaitFor(backAtTheChatPage, kWaitMs)) << rig.log.join('\n').toStdString();
    rig.web->orderOut();
}

} // namespace

#endif
