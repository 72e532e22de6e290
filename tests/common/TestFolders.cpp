#include "common/TestFolders.h"

#include "mmkit/AppPaths.h"
#include "mmkit/UserDefaults.h"

TestFolders::TestFolders()
{
    AppPaths::setRootOverride(m_dir.path());
    m_defaults = std::make_unique<UserDefaults>(defaultsPath());
    UserDefaults::setStandard(m_defaults.get());
}

TestFolders::~TestFolders()
{
    UserDefaults::setStandard(nullptr);
    AppPaths::setRootOverride({});
}

UserDefaults &TestFolders::restartDefaults()
{
    m_defaults = std::make_unique<UserDefaults>(defaultsPath());
    UserDefaults::setStandard(m_defaults.get());
    return *m_defaults;
}
