#pragma once

// Placeholder model of the device settings page: one shared instance, nothing else.
class QXMouseSettingViewModel {
  public:
    static QXMouseSettingViewModel &sharedInstance();

  private:
    QXMouseSettingViewModel() = default;
};
