#pragma once

#include <QString>

#include <functional>

// Runs the target of one voice command: opens a file, folder or web
// address, replays a shortcut or types a text. Files and folders open only
// through the location the command editor stored in the user defaults under
// the target's text; everything that is opened reaches the desktop as one
// URL through the platform's Workspace, never through a shell. Main thread.
class QXCmdService {
  public:
    // Shows a transient tip (text, image name).
    using Tip = std::function<void(const QString &text, const QString &imageName)>;

    static QXCmdService &sharedInstance();
    // tip: where a file or folder that fails to open is reported; the
    // application's tip window when not given.
    explicit QXCmdService(Tip tip = {});

    // By type: "file" and "folder" need a stored location (false without
    // one; true once there is one, even when the desktop fails to open it,
    // which a tip then tells the user);
    // "shortcuts" replays the shortcut JSON; "text" pastes the text; any
    // other type opens the target as a web address ("http://" put in front
    // when it has neither "http://" nor "https://"; characters a URL cannot
    // hold are escaped, escapes already there are kept). False for a null
    // target.
    bool openFileWithCmdPath(const QString &target, const QString &cmdType);

  private:
    Tip m_tip;
};
