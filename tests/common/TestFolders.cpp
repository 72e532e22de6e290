/*
 * Points the application's folders into a temporary directory owned by each TestFolders and
 * installs a defaults store read from it. The destructor uninstalls that store before the member
 * owning it is freed, then points the folders back at the process root.
 */
#include "common/TestFolders.h"

#include "mmkit/AppPaths.h"
#include "mmkit/UserDefaults.h"

namespace {
QString g_processRoot;
}

void TestFolders::setProcessRoot(const QString &root)
{
    g_processRoot = root;
    AppPaths::setRootOverride(root);
}

TestFolders::TestFolders()
{
    AppPaths::setRootOverride(m_dir.path());
    m_defaults = std::make_unique<UserDefaults>(defaultsPath());
    UserDefaults::setStandard(m_defaults.get());
}

TestFolders::~TestFolders()
{
    UserDefaults::setStandard(nullptr);
    AppPaths::setRootOverride(g_processRoot);
}

UserDefaults &TestFolders::restartDefaults()
{
    m_defaults = std::make_unique<UserDefaults>(defaultsPath());
    UserDefaults::setStandard(m_defaults.get());
    return *m_defaults;
}
