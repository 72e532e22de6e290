#pragma once

#include "cloud/KeySettingSubModel.h"

#include <QtGlobal>

#include <functional>

class QXHttpRequestManager;
class KeySettingSubView;

// What the key rows reach outside themselves. Null members take the shared
// instances: the cloud request manager and the device command managers.
struct KeyRowServices {
    QXHttpRequestManager *requests = nullptr;
    std::function<void(qint64 step)> setDpi;
    std::function<void(qint64 rateCode)> setReportRate;
    // Whether the receiver can be set a report rate at all.
    std::function<bool()> canSetReportRate;
    // Opens the target editor for an option (command type index as in
    // QXVoiceCommandItem); `finish(true)` after the editor stored the target
    // in the option's attr0. Null: options that need a target are only
    // marked and saved.
    std::function<void(const KeySettingSubModelPtr &option, qint64 typeIndex, std::function<void(bool)> finish)>
        openEditor;
};
