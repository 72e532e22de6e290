#pragma once

#include "common/PostedWork.h"
#include "voice/RecognizerRig.h"

#include "account/center/QXTransferAudioCellView.h"
#include "account/center/QXTransferAudioView.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/VEZSqliteOperation.h"
#include "mmkit/Scheduler.h"
#include "platform/Service.h"
#include "platform/fake/FakeAlerts.h"
#include "platform/fake/FakeAudioMedia.h"
#include "platform/fake/FakeFileChooser.h"
#include "platform/fake/FakeWorkspace.h"
#include "voice/QXTransferAudioModel.h"

#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The transcription panel over the real websocket recognizer (against a
// loopback recognition service), a real SQLite file, fakes for alerts, file
// panels, the file manager and the media decoder, and virtual time.
struct TranscribeRig : RecognizerRig {
    FakeAlerts alerts;
    FakeWorkspace workspace;
    FakeFileChooser chooser;
    FakeAudioMedia media;
    std::unique_ptr<VEZSqliteOperation> store;
    std::unique_ptr<QXTransferAudioView> view;

    TranscribeRig()
    {
        Scheduler::setMain(&scheduler);
        Service<Alerts>::install(&alerts);
        Service<Workspace>::install(&workspace);
        Service<FileChooser>::install(&chooser);
        Service<AudioMedia>::install(&media);
        QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
        build();
        store = std::make_unique<VEZSqliteOperation>(folders.root() + "/QXSqliteDataBase.sqlite");
    }
    ~TranscribeRig()
    {
        view.reset();
        tearDown();
        store.reset();
        Service<AudioMedia>::install(nullptr);
        Service<FileChooser>::install(nullptr);
        Service<Workspace>::install(nullptr);
        Service<Alerts>::install(nullptr);
        Scheduler::setMain(nullptr);
    }

    QXTransferAudioView &makeView()
    {
        view = std::make_unique<QXTransferAudioView>(QXTransferAudioView::Collaborators{asr.get(), store.get()});
        view->resize(560, 400);
        EXPECT_TRUE(runPostedWork()); // the queued table creation
        return *view;
    }

    static QString table() { return QString::fromLatin1(QXTransferAudioModel::kTableName); }
    std::vector<std::unique_ptr<QXTransferAudioModel>> rows()
    {
        return store->selectAllDataBaseWithtableName<QXTransferAudioModel>(table());
    }
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const FakeAlerts::Alert &alert : alerts.shown)
            texts << alert.message + QStringLiteral(" | ") + alert.informativeText;
        return texts;
    }
    QXTransferAudioCellView *cell(int row) const
    {
        return qobject_cast<QXTransferAudioCellView *>(view->tableView()->cellWidget(row, 0));
    }

    QString writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
        return path;
    }

    // A WAV file of 16 kHz mono 16-bit samples.
    static QByteArray wav16k(const QByteArray &pcm) { return QXToolManager::wavHeader(quint32(pcm.size()), 16000) + pcm; }
    // One second of a steady 16 kHz mono tone.
    static QByteArray secondOf16k()
    {
        QByteArray pcm;
        for (int i = 0; i < 16000; ++i) {
            char s[2];
            qToLittleEndian<qint16>(qint16(i % 2 ? 1200 : -1200), s);
            pcm.append(s, 2);
        }
        return pcm;
    }

    // The decoded content of each frame the service got.
    QList<QByteArray> contents() const
    {
        QList<QByteArray> out;
        for (const QJsonObject &frame : peer.frames())
            out << QByteArray::fromBase64(frame["content"].toString().toLatin1());
        return out;
    }
    // Lets the recognizer send frames until the end frame has gone (false
    // after `limit` frames or when one does not arrive).
    bool streamToTheEnd(int limit = 200)
    {
        if (!peer.waitForFrames(1))
            return false;
        for (int n = 1; n <= limit; ++n) {
            if (peer.frames().last()["end"].toBool())
                return true;
            scheduler.advance(40);
            if (!peer.waitForFrames(n + 1))
                return false;
        }
        return false;
    }
};
