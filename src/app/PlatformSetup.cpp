#include "app/PlatformSetup.h"

#include "platform/Service.h"
#include "platform/linux/LinuxReachability.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/LinuxWorkspace.h"

void installLinuxPlatform()
{
    static LinuxSystemInfo systemInfo;
    static LinuxReachability reachability;
    static LinuxWorkspace workspace;
    Service<SystemInfo>::install(&systemInfo);
    Service<Reachability>::install(&reachability);
    Service<Workspace>::install(&workspace);
}
