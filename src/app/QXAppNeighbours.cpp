#include "app/QXAppNeighbours.h"

namespace {

class QuietNeighbours final : public QXAppNeighbours {
  public:
    void hiddenAIWindow() override {}
    void hyperTranslate() override {}
    void snipTranslate() override {}
    void createSQLTable(const QString &) override {}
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
    g_current = neighbours ? neighbours : &g_quiet;
}
