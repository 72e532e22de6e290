#pragma once

// Registers the account pictures (:/images/account/...) compiled into this
// static library; every view of the folder calls it before it looks one up.
void initAccountResources();
