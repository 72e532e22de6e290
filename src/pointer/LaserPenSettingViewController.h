#pragma once

#include "ui/QXBaseViewController.h"

#include <QColor>
#include <QColorDialog>
#include <QImage>
#include <QList>
#include <QPointer>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QXButton;
class QXLaserPenManager;
class QXPreviewLayerView;
class QXSliderCell;
class QXUserInfoData;

// The main window's page for presentation pointers (view tag 7): each screen
// effect switched on or off and previewed on a sample picture at a third of
// its real size with its opacity, size and colour; the countdown switch and
// length; what the pointer's voice key does. Every control writes at once;
// there is no save button. Made once at start-up and kept.
class LaserPenSettingViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    struct Collaborators {
        QXLaserPenManager *manager = nullptr; // null: the shared one
        QXUserInfoData *user = nullptr;       // null: the shared one
        // Shows a tip with a picture; empty: the app's tip window.
        std::function<void(const QString &text, const QString &image)> showTip;
    };

    static constexpr const char *kLaserPenVoiceKeyDoubleClickedNSNotification =
        "kLaserPenVoiceKeyDoubleClickedNSNotification";
    static constexpr int kPreviewX = 20;
    static constexpr int kPreviewY = 80;
    static constexpr int kPreviewW = 340;
    static constexpr int kPreviewH = 200;

    explicit LaserPenSettingViewController(QWidget *parent = nullptr);
    explicit LaserPenSettingViewController(Collaborators c, QWidget *parent = nullptr);
    ~LaserPenSettingViewController() override;

    void configUI() override;
    void configData() override;
    void configTitle() override;

    // Control actions.
    void radioBtnClicked(QXButton *sender);
    void doSelectSwitch(QXButton *sender);
    void alphaSliderChangeValue();
    void zoomInSliderChangeValue();
    void showColorPanel();
    void changeColor(const QColor &color);
    void timeRadioBtnClicked(QXButton *sender);
    void voiceRadioBtnClicked(QXButton *sender);
    void controlTextDidChange();
    void controlTextDidEndEditing();
    // The voice key was pressed twice: the next voice function, with a tip.
    void modifyVoiceFunciton();

    void showPreview();
    void showMask();
    void hideMask();
    void disablePreviewRadio();

    // Controls, for the window and its tests.
    QXPreviewLayerView *previewView() const { return m_previewView; }
    QXPreviewLayerView *centerView() const { return m_centerView; }
    QWidget *previewBottomView() const { return m_previewBottomView; }
    QWidget *brightnessView() const { return m_brightnessView; }
    QWidget *zoomView() const { return m_zoomView; }
    QWidget *colorView() const { return m_colorView; }
    QXSliderCell *brightnessSlider() const { return m_brightnessSlider; }
    QXSliderCell *zoomSlider() const { return m_zoomSlider; }
    QXButton *colorBtnView() const { return m_colorBtnView; }
    const QList<QXButton *> &functionBtnArr() const { return m_functionBtnArr; }
    const QList<QXButton *> &switchBtnArr() const { return m_switchBtnArr; }
    QXButton *countDownSwitchBtn() const { return m_countDownSwitchBtn; }
    const QList<QXButton *> &countDownBtnArr() const { return m_countDownBtnArr; }
    QLineEdit *otherCountDownTextField() const { return m_otherCountDownTextField; }
    const QList<QXButton *> &voicefunctionBtnArr() const { return m_voicefunctionBtnArr; }
    QColorDialog *colorPanel() const { return m_colorPanel; }

    // Whether a switch or radio shows its "on" picture.
    static bool showsOn(const QXButton *button);

    // Picture helpers nothing on the page uses. resizeImage: the picture
    // redrawn at the given size (in pixels). resizeImage1: a picture of the
    // given size showing the source's centre region of that size scaled up
    // to the source's whole size, from its lower-left corner (as a drawing
    // with the origin at the lower left places it), pixels copied as they
    // are. A null source or an empty size gives a null picture.
    static QImage resizeImage(const QImage &image, const QSize &size);
    static QImage resizeImage1(const QImage &image, const QSize &size);

    // Room for the picture and its switches, and beside them the right
    // column in the narrowest arrangement it takes.
    QSize minimumSizeHint() const override;

  protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXLaserPenManager &manager() const;
    QXUserInfoData &user() const;
    void setSwitchImage(QXButton *button, bool on);
    void setRadioImage(QXButton *button, bool selected);
    void selectOnly(const QList<QXButton *> &radios, QXButton *chosen);
    void layOutBarRows(const QList<QWidget *> &rows);
    void layoutParts();
    void placeRightColumn();
    void arrangeRightColumn(int lengthGap, int lengthColumns, int voiceColumns);

    Collaborators m_c;
    QLabel *m_previewImageView = nullptr;
    QXPreviewLayerView *m_previewView = nullptr;
    QXPreviewLayerView *m_centerView = nullptr;
    QWidget *m_previewBottomView = nullptr;
    QWidget *m_brightnessView = nullptr;
    QWidget *m_zoomView = nullptr;
    QWidget *m_colorView = nullptr;
    QXSliderCell *m_brightnessSlider = nullptr;
    QXSliderCell *m_zoomSlider = nullptr;
    QXButton *m_colorBtnView = nullptr;

    QWidget *m_functionView = nullptr;
    QList<QXButton *> m_functionBtnArr;
    QList<QLabel *> m_functionLabelArr;
    QList<QXButton *> m_switchBtnArr;
    int m_modeLabelWidth = 0; // the widest mode title, once titled

    QWidget *m_rightColumn = nullptr;
    QGridLayout *m_lengthsGrid = nullptr;
    int m_lengthColumns = 3;
    QGridLayout *m_voiceGrid = nullptr;
    QList<QHBoxLayout *> m_voiceCells;
    int m_voiceColumns = 2;
    // What minimumSizeHint() gives, worked out as the column is placed.
    QSize m_neededSize;
    QLabel *m_countDownLabel = nullptr;
    QXButton *m_countDownSwitchBtn = nullptr;
    QList<QXButton *> m_countDownBtnArr;
    QLineEdit *m_otherCountDownTextField = nullptr;
    QLabel *m_voiceFunctionLabel = nullptr;
    QList<QXButton *> m_voicefunctionBtnArr;
    QList<QLabel *> m_voiceLabelArr;

    QPointer<QColorDialog> m_colorPanel;
    bool m_dataConfigured = false;
};
