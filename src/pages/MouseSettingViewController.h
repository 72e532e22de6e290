#pragma once

#include <QPixmap>

#include "cloud/MouseModelSettingModel.h"
#include "pages/keys/KeyRowServices.h"
#include "ui/QXBaseViewController.h"

#include <QVariant>

#include <functional>
#include <memory>

class KeySettingView;
class QLabel;
class QScrollArea;
class QXButton;
class QXGetCustomerKeyScene;
class QXHttpRequestManager;
class QXLabel;
class QNetworkAccessManager;

// The device settings page (view tag 0). It exists from start-up whether or
// not it is shown, and it owns the device model's configuration from the
// cloud: loading it (from the local copy kept per product and serial number,
// else from the cloud), applying it to the settings, the language lists and
// the key layout that the key-action runner reads, and rebuilding itself.
// That work runs from start-up; the widgets wait until the page is shown.
class MouseSettingViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    struct Collaborators {
        QXHttpRequestManager *requests = nullptr; // null: the shared manager
        // Asks the device for its voice chip's information; null: the shared
        // command manager does.
        std::function<void()> requestChipInfo;
        // Brings the permissions window to the front; handed in by the
        // main window.
        std::function<void()> openPermissions;
        // The receiver's vendor and product id; null: the shared receiver link's.
        std::function<std::pair<qint64, qint64>()> receiverIds;
        // Firmware checks of the device, then of the receiver; null: the
        // shared update manager's.
        std::function<void()> checkFirmware;
        // Lighting on or off; null: the shared command manager sends it.
        std::function<void(bool)> setLighting;
        // Handed to every key row; a null openEditor opens the command
        // editor sheet over the page.
        KeyRowServices rows;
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

    // The device sent new information: load again, check firmware, and the
    // forced English of product "114" until the user picks a language.
    void hadUSBInfoNotification();
    void updateLightingEffects();
    void showProductImage();
    // Asks the cloud for the product's picture and shows the first one it
    // names in the product image view (the placeholder while it loads).
    // Nothing on the page calls it: the picture comes with the configuration.
    void getProductImage();

    void rgbBtnClicked();
    void resetKeyFunctionBtnClicked();
    void refreshBtnClicked();
    void permissionBtnClicked();
    void enterAIBtnClicked();

    // The page's widgets are built when it is first shown or one of them is
    // asked for; until then the configuration is still loaded and applied.
    bool areViewsBuilt() const { return m_contentView != nullptr; }
    QWidget *contentView() { ensureViews(); return m_contentView; }
    QScrollArea *scrollView() { ensureViews(); return m_scrollView; }
    QLabel *mouseTypeImageView() { ensureViews(); return m_mouseTypeImageView; }
    QXButton *rgbBtn() { ensureViews(); return m_rgbBtn; }
    QXLabel *rgbLabel() { ensureViews(); return m_rgbLabel; }
    QXButton *enterAIBtn() { ensureViews(); return m_enterAIBtn; }
    QXButton *resetKeyFunctionBtn() { ensureViews(); return m_resetKeyFunctionBtn; }
    QXButton *refreshBtn() { ensureViews(); return m_refreshBtn; }
    QXButton *permissionBtn() { ensureViews(); return m_permissionBtn; }
    QList<KeySettingView *> keyViews() { ensureViews(); return m_keyViews; }
    MouseSettingModelPtr auxiliarySetModel() const { return m_auxiliarySetModel; }

    // Room for the key rows and the picture column at the smallest the
    // picture shrinks to; up and down, room for the picture at its largest.
    QSize minimumSizeHint() const override;

  protected:
    void viewDidLoad() override;
    void loadLateViews() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The product picture in the side column, as large as the key column's
    // texts leave room for (300 at most).
    void setProductPixmap(const QPixmap &pixmap);
    void fitImageColumn();
    // The side the picture never shrinks below: the AI button on it shows
    // whole.
    int imageFloor() const;
    void applyFunctions(const QVariant &functions);
    void storeMouseSettingArr();
    void buildViews();
    void fillViews();
    void fillTitles();
    bool isRgbRowShown() const;
    void updateRgbRow(bool switchLanguage);
    void switchToEnglish();
    void rebuildAuxiliaryGroup();
    void loadProductImage(const QString &address);
    QString productImagePath() const;

    Collaborators m_collaborators;
    MouseModelSettingModelPtr m_mouseModelSettingModel;
    QList<MouseSettingModelPtr> m_mouseSettingArr;
    QVariantList m_imagesArr;
    bool m_isScrollTop = true;
    bool m_rgbOn = false; // what the lighting switch shows

    MouseSettingModelPtr m_auxiliarySetModel;
    KeySettingModelPtr m_dpiSettingModel;
    KeySettingModelPtr m_reportRateSettingModel;
    QList<KeySettingView *> m_keyViews;
    QWidget *m_contentView = nullptr;
    QScrollArea *m_scrollView = nullptr;
    QLabel *m_mouseTypeImageView = nullptr;
    QPixmap m_productPixmap;
    QXButton *m_refreshBtn = nullptr;
    QXButton *m_permissionBtn = nullptr;
    QXButton *m_rgbBtn = nullptr;
    QXLabel *m_rgbLabel = nullptr;
    QXButton *m_enterAIBtn = nullptr;
    QXButton *m_resetKeyFunctionBtn = nullptr;
    QNetworkAccessManager *m_images = nullptr;
    int m_imageRequest = 0;
};
