// What the file-taking web view answers to drags: files with link allowed
// ask the reader, copy-only drags are copies without asking, drags without
// files are refused and a drop without files calls nobody.
#include "ai/QXFileDropTarget.h"

#include <QMimeData>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Records each file list it is asked about or handed, and answers every question with answer.
struct Reader final : SHReadFileViewDelegate {
    Qt::DropAction answer = Qt::LinkAction;
    QList<QList<QUrl>> asked;
    QList<QList<QUrl>> received;
    Qt::DropAction quaryDragOperation(const QList<QUrl> &files) override
    {
        asked << files;
        return answer;
    }
    void receivedFileUrlList(const QList<QUrl> &files) override { received << files; }
};

std::unique_ptr<QMimeData> filesData()
{
    auto data = std::make_unique<QMimeData>();
    // Mixes a web URL between two local files; only local files count, which is why kFiles holds
    // just those two, in the same order.
    data->setUrls({QUrl::fromLocalFile("/tmp/a.docx"), QUrl("https://example.test/page"),
                   QUrl::fromLocalFile("/tmp/b c.png")});
    return data;
}

const QList<QUrl> kFiles{QUrl::fromLocalFile("/tmp/a.docx"), QUrl::fromLocalFile("/tmp/b c.png")};

TEST(FileDropTarget, DragEnterAnswersByTheAllowedOperations)
{
    struct Row {
        const char *name;
        Qt::DropActions allowed;
        Qt::DropAction expected;
        bool asksReader;
    };
    // Each row starts a fresh Reader answering MoveAction; where the reader is asked, its answer
    // comes back unchanged, so MoveAction is returned although a move-only drag is refused.
    const Row rows[] = {
        {"link and copy: the reader decides", Qt::LinkAction | Qt::CopyAction, Qt::MoveAction, true},
        {"link only: the reader decides", Qt::LinkAction, Qt::MoveAction, true},
        {"copy only: a copy without asking", Qt::CopyAction, Qt::CopyAction, false},
        {"move only: refused", Qt::MoveAction, Qt::IgnoreAction, false},
    };
    for (const Row &row : rows) {
        Reader reader;
        reader.answer = Qt::MoveAction;
        auto data = filesData();
        EXPECT_EQ(QXFileDropTarget::dragEntered(data.get(), row.allowed, &reader), row.expected) << row.name;
        EXPECT_EQ(reader.asked.size(), row.asksReader ? 1 : 0) << row.name;
        if (row.asksReader)
            EXPECT_EQ(reader.asked.first(), kFiles) << row.name;
    }
}

TEST(FileDropTarget, DragsWithoutFilesAreRefusedAndDropsWithoutFilesCallNobody)
{
    Reader reader;
    QMimeData web;
    web.setUrls({QUrl("https://example.test/page")});
    QMimeData html;
    html.setHtml("<b>x</b>");
    QMimeData words;
    words.setText("not a path");
    // Web-only URLs, HTML and text that is not an absolute path all count as no files: entering is
    // refused, yet prepareForDragOperation still returns true without calling the reader.
    for (const QMimeData *data : {&web, &html, &words}) {
        EXPECT_EQ(QXFileDropTarget::dragEntered(data, Qt::LinkAction | Qt::CopyAction, &reader), Qt::IgnoreAction);
        EXPECT_TRUE(QXFileDropTarget::prepareForDragOperation(data, &reader));
    }
    EXPECT_TRUE(reader.asked.isEmpty());
    EXPECT_TRUE(reader.received.isEmpty());
    // Files but no reader: nothing to ask, the drop is still taken.
    auto data = filesData();
    EXPECT_EQ(QXFileDropTarget::dragEntered(data.get(), Qt::LinkAction, nullptr), Qt::IgnoreAction);
    EXPECT_TRUE(QXFileDropTarget::prepareForDragOperation(data.get(), nullptr));
}

TEST(FileDropTarget, ADropHandsTheFileUrlsIncludingPlainPaths)
{
    Reader reader;
    auto data = filesData();
    EXPECT_TRUE(QXFileDropTarget::prepareForDragOperation(data.get(), &reader));
    QMimeData paths;
    // Text is split by line: absolute paths become file URLs, the relative line is dropped, and
    // the trailing newline adds nothing.
    paths.setText("/home/u/notes.md\nrelative/skipped.txt\n/home/u/x.xlsx\n");
    EXPECT_TRUE(QXFileDropTarget::prepareForDragOperation(&paths, &reader));
    const QList<QList<QUrl>> expected{
        kFiles, {QUrl::fromLocalFile("/home/u/notes.md"), QUrl::fromLocalFile("/home/u/x.xlsx")}};
    // Each drop hands over one list, so received holds two lists in drop order.
    EXPECT_EQ(reader.received, expected);
}

} // namespace
