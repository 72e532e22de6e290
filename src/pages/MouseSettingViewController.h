#pragma once

#include "cloud/MouseModelSettingModel.h"
#include "ui/QXBaseViewController.h"

#include <QVariant>

#include <functional>
#include <memory>

class QXGetCustomerKeyScene;
class QXHttpRequestManager;

// The device settings page (view tag 0). It exists from start-up whether or
// not it is shown, and it owns the device model's configuration from the
// cloud: loading it (from the local copy kept per product and serial number,
// else from the cloud), applying it to the settings, the language lists and
// the key layout that the key-action runner reads, and rebuilding itself.
class MouseSettingViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    struct Collaborators {
        QXHttpRequestManager *requests = nullptr; // null: the shared manager
        // Asks the device for its voice chip's information; null: the shared
        // command manager does.
        std::function<void()> requestChipInfo;
    };

    explicit MouseSettingViewController(QWidget *parent = nullptr);
    MouseSettingViewController(Collaborators collaborators, QWidget *parent = nullptr);
    ~MouseSettingViewController() override;

    // User-defaults keys of the configuration.
    static constexpr const char *kLastProductCode = "kLastProductCode";
    static constexpr const char *kLastSN = "kLastSN";
    static constexpr const char *kMouseCustomerKey = "kMouseCustomerKey";
    static constexpr const char *kMouseSettingArrKey = "kMouseSettingArrKey";
    // The local copy's key: product code and serial number joined by "_".
    static QString modelInfoCacheKey(const QString &productCode, const QString &sn);

    // Loads the connected device's configuration, from the local copy or the
    // cloud, and applies it. Nothing for devices whose settings are disabled.
    void getCustomerKey();
    // Applies one configuration (a reply's data, any type) for the scene's
    // product and device.
    void handleModelInfoWithInfoData(const QVariant &info, const QXGetCustomerKeyScene &scene);
    // After a key reset: load again, keeping the scroll position.
    void updateCustomerKey();

    MouseModelSettingModelPtr mouseModelSettingModel() const { return m_mouseModelSettingModel; }
    // The key entries of the applied layout, shared with the settings store.
    const QList<MouseSettingModelPtr> &mouseSettingArr() const { return m_mouseSettingArr; }
    QVariantList imagesArr() const { return m_imagesArr; }
    bool isScrollTop() const { return m_isScrollTop; }

    void configUI() override;
    void configData() override;
    void configTitle() override;

  protected:
    void viewDidLoad() override;

  private:
    void applyFunctions(const QVariant &functions);
    void storeMouseSettingArr();
    void showProductImage();

    Collaborators m_collaborators;
    MouseModelSettingModelPtr m_mouseModelSettingModel;
    QList<MouseSettingModelPtr> m_mouseSettingArr;
    QVariantList m_imagesArr;
    bool m_isScrollTop = true;
};
