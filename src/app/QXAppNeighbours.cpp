/*
 * Keeps one process-wide pointer to the registered neighbour features. It starts at a quiet
 * implementation whose calls do nothing except create voice-command tables; current() dereferences
 * the pointer and install() swaps it.
 */
#include "app/QXAppNeighbours.h"

#include "voice/QXCommandViewModel.h"
#include "voice/QXVoiceCommandItem.h"

namespace {

class QuietNeighbours final : public QXAppNeighbours {
  public:
    void hiddenAIWindow() override {}
    void hyperTranslate() override {}
    void snipTranslate() override {}
    // The command tables are built here already; only the rest waits.
    void createSQLTable(const QString &tableName) override
    {
        QXCommandViewModel::sharedInstance().createSQLTableWithtableName(tableName, QXVoiceCommandItem());
    }
};

QuietNeighbours g_quiet;
QXAppNeighbours *g_current = &g_quiet;

} // namespace

QXAppNeighbours &QXAppNeighbours::current()
{
    return *g_current;
}

void QXAppNeighbours::install(QXAppNeighbours *neighbours)
{
    // Passing nullptr restores the quiet object, so current() never dereferences null.
    g_current = neighbours ? neighbours : &g_quiet;
}
