#include "app/QXVoiceNeighbours.h"

#include "voice/QXTranslateManager.h"

void QXVoiceNeighbours::hyperTranslate()
{
    QXTranslateManager::sharedInstance().hyperTranslate();
}

void QXVoiceNeighbours::snipTranslate()
{
    QXTranslateManager::sharedInstance().snipTranslate();
}
