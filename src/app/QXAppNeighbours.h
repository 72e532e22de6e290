#pragma once

#include <QString>

// Features that sit beside the application frame and are built elsewhere
// (AI window, translation, voice command store). Each registers itself at
// start-up; until then the quiet stand-in does nothing, except that it
// creates the voice-command tables.
class QXAppNeighbours {
  public:
    virtual ~QXAppNeighbours() = default;

    // Leaves full screen and orders the AI window out.
    virtual void hiddenAIWindow() = 0;
    // Translates the captured selection (QXUserInfoData::pasteboardContent).
    virtual void hyperTranslate() = 0;
    // Screen snip of the screenshot translation.
    virtual void snipTranslate() = 0;
    // Creates a voice-command table when it does not exist.
    virtual void createSQLTable(const QString &tableName) = 0;

    // The registered neighbours, or the quiet stand-in.
    static QXAppNeighbours &current();
    // nullptr goes back to the quiet stand-in. Must outlive its use.
    static void install(QXAppNeighbours *neighbours);
};
