#include "app/QXVoiceNeighbours.h"

#include "ai/QXAIWindowTool.h"

#include "voice/QXCommandViewModel.h"
#include "voice/QXTranslateManager.h"
#include "voice/QXVoiceCommandItem.h"

void QXVoiceNeighbours::hyperTranslate()
{
    QXTranslateManager::sharedInstance().hyperTranslate();
}

void QXVoiceNeighbours::snipTranslate()
{
    QXTranslateManager::sharedInstance().snipTranslate();
}

void QXVoiceNeighbours::createSQLTable(const QString &tableName)
{
    QXCommandViewModel::sharedInstance().createSQLTableWithtableName(tableName, QXVoiceCommandItem());
}

void QXVoiceNeighbours::hiddenAIWindow()
{
    QXAIWindowTool::sharedInstance().hiddenWindow();
}
