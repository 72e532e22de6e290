#pragma once

#include "cloud/MouseModelSettingModel.h"
#include "pages/keys/KeyRowServices.h"
#include "ui/QXBaseView.h"

class QXLabel;
class QXPopUpButton;
class QHBoxLayout;

// One press kind of a key: its name and a drop-down of the functions that can
// be assigned to it. A pick marks the function in the shared key layout (the
// key-action runner reads the same objects), saves it to the cloud and acts
// on it: a DPI step or report rate goes to the device, a function that needs
// a target opens the editor.
class KeySettingSubView : public QXBaseView {
    Q_OBJECT
  public:
    explicit KeySettingSubView(const KeyRowServices &services, QWidget *parent = nullptr);
    ~KeySettingSubView() override;

    void setMouseModelSettingModel(const MouseModelSettingModelPtr &layout) { m_layout = layout; }
    void setMouseModel(const MouseSettingModelPtr &key) { m_mouseModel = key; }
    // Both of the above come first.
    void setKeyModel(const KeySettingModelPtr &pressKind);
    KeySettingModelPtr keyModel() const { return m_keyModel; }

    void configTitle() override;
    void configData() override;

    void saveCustomerKeyWithModel(const KeySettingSubModelPtr &option);
    // The save of one option for the layout, whether or not a row shows it.
    static void saveOption(const KeyRowServices &services, const MouseModelSettingModelPtr &layout,
                           const KeySettingSubModelPtr &option);
    void handleOperationWithModel(const KeySettingSubModelPtr &option);
    void updateSelectDPI();
    // The model half of a DPI row: the key whose rows follow the device's
    // DPI marks the device's current step as chosen. Returns the step, or -1
    // when the key is not a DPI key or the device's DPI is not among its steps.
    static qint64 selectDeviceDpi(const MouseSettingModelPtr &key, const KeySettingModelPtr &pressKind);
    // Whether any of the options offers the AI conversation.
    static bool offersGpt(const KeySettingModelPtr &pressKind);

    QXPopUpButton *popUpBtn() const { return m_popUpBtn; }
    QXLabel *titleLabel() const { return m_titleLabel; }
    // The width the title takes at least (85 unless the key's rows line up
    // on a wider title), so that the drop-downs of one key start together.
    void setTitleWidth(int width);

  private:
    void choose(qint64 index);
    bool canSetReportRate() const;
    // Marks the option of the rate the device last reported, as the page
    // does when it builds the row.
    void showDeviceReportRate();

    KeyRowServices m_services;
    MouseModelSettingModelPtr m_layout;
    MouseSettingModelPtr m_mouseModel;
    KeySettingModelPtr m_keyModel;
    QHBoxLayout *m_layoutBox = nullptr;
    QXLabel *m_titleLabel = nullptr;
    QXPopUpButton *m_popUpBtn = nullptr;
    bool m_observesDevice = false;
    int m_titleWidth = 85;
};
