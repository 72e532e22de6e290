#pragma once

class UserDefaults;

// Tells the user, once per run each, when the settings file let them down:
// a file that could not be read was set aside and the application started on
// defaults (the copy holds their settings), or the configuration folder cannot
// be written, so that the changes they make will not be kept. Both go to the
// app log as well, with the file's path.
class QXSettingsFileNotice {
  public:
    explicit QXSettingsFileNotice(UserDefaults &defaults);
    ~QXSettingsFileNotice();
    QXSettingsFileNotice(const QXSettingsFileNotice &) = delete;
    QXSettingsFileNotice &operator=(const QXSettingsFileNotice &) = delete;

    // After launch: reports what loading the file found, tries a write, and
    // from then on reports a write that fails.
    void start();

  private:
    void tellChangesAreNotKept();

    UserDefaults &m_defaults;
    bool m_toldNotKept = false;
};
