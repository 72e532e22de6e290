#pragma once

#include "ui/QXBaseViewController.h"

#include <QList>

class NotificationCenter;
class QGridLayout;
class QLabel;
class QScrollArea;
class QXButton;
class QXLabel;
class QXMouseCommandManager;
class QXSliderCell;
class QXUserInfoData;

// The preferences page (view tag 6, mouse types 56 and 72): lighting mode,
// speed, brightness and colour, and the left- or right-hand layout. Every
// choice goes to the device; what the page shows is always what the device
// last reported, redrawn when the device link says it changed.
class PreferencesViewController : public QXBaseViewController {
    Q_OBJECT
  public:
    // A slider's value goes to the device once the slider has been still
    // this long.
    static constexpr float kSliderDelaySeconds = 0.5f;

    struct Collaborators {
        QXUserInfoData *info = nullptr;              // null: the shared record
        NotificationCenter *notifications = nullptr; // null: the default center
        QXMouseCommandManager *commands = nullptr;   // null: the shared command manager
    };

    explicit PreferencesViewController(QWidget *parent = nullptr);
    explicit PreferencesViewController(Collaborators collaborators, QWidget *parent = nullptr);
    ~PreferencesViewController() override;

    void configUI() override;
    void configData() override;
    void configTitle() override;

    // Redraws every control from the device's last report.
    void updateLightingEffectsNotification();

    void changeLightingEffectsMode(QXButton *sender);
    void sliderClick(QXSliderCell *sender);
    void configLightingEffectsColor(QXButton *sender);
    void changeUseBehavior(QXButton *sender);

    // The radio image a mode or hand button shows ("6_radio_sel" or
    // "6_radio_nor").
    static QString radioImageName(const QXButton *button);

    QScrollArea *scrollView() const { return m_scrollView; }
    QWidget *contentView() const { return m_contentView; }
    QXLabel *modeLabel() const { return m_modeLabel; }
    QXLabel *speedLabel() const { return m_speedLabel; }
    QXLabel *brightnessLabel() const { return m_brightnessLabel; }
    QXLabel *colorLabel() const { return m_colorLabel; }
    QXLabel *useBehaviorLabel() const { return m_useBehaviorLabel; }
    const QList<QXButton *> &modeBtnArr() const { return m_modeBtnArr; }
    QXButton *marqueeBtn() const { return m_modeBtnArr.value(3); }
    QXSliderCell *sliderSpeed() const { return m_sliderSpeed; }
    QXSliderCell *sliderBrightness() const { return m_sliderBrightness; }
    QXLabel *speedValueLabel() const { return m_speedValueLabel; }
    QXLabel *brightnessValueLabel() const { return m_brightnessValueLabel; }
    // The labels at the sliders' ends: low and high speed, dim and bright.
    QXLabel *speedLowLabel() const { return m_speedLowLabel; }
    QXLabel *speedHeightLabel() const { return m_speedHeightLabel; }
    QXLabel *brightnessLowLabel() const { return m_brightnessLowLabel; }
    QXLabel *brightnessHeightLabel() const { return m_brightnessHeightLabel; }
    QWidget *colorView() const { return m_colorView; }
    const QList<QXButton *> &colorBtnArr() const { return m_colorBtnArr; }
    QXButton *colorfulImageView() const { return m_colorBtnArr.value(7); }
    QLabel *currentImageView() const { return m_currentImageView; }
    // The marker's offset from the start of the swatch row (its right edge
    // in a right-to-left reading).
    int currentImageViewLeft() const;
    QXButton *leftBehaviorBtn() const { return m_leftBehaviorBtn; }
    QXButton *rightBehaviorBtn() const { return m_rightBehaviorBtn; }

  protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QXUserInfoData &info() const;
    NotificationCenter &center() const;
    QXMouseCommandManager &commands() const;
    QXButton *makeRadio(int tag);
    void setRadio(QXButton *button, bool selected);
    void buildLayout();
    // Sizes the title column and the end labels to their texts.
    void layoutControls();
    void placeModeRadios();
    void placeSwatches();

    Collaborators m_collaborators;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_contentView = nullptr;
    QXLabel *m_modeLabel = nullptr;
    QXLabel *m_speedLabel = nullptr;
    QXLabel *m_brightnessLabel = nullptr;
    QXLabel *m_colorLabel = nullptr;
    QXLabel *m_useBehaviorLabel = nullptr;
    QList<QXButton *> m_modeBtnArr;
    QGridLayout *m_modeRadios = nullptr;
    int m_modeColumns = 0;
    QXSliderCell *m_sliderSpeed = nullptr;
    QXSliderCell *m_sliderBrightness = nullptr;
    QXLabel *m_speedValueLabel = nullptr;
    QXLabel *m_speedLowLabel = nullptr;
    QXLabel *m_speedHeightLabel = nullptr;
    QXLabel *m_brightnessValueLabel = nullptr;
    QXLabel *m_brightnessLowLabel = nullptr;
    QXLabel *m_brightnessHeightLabel = nullptr;
    QWidget *m_colorView = nullptr;
    QList<QXButton *> m_colorBtnArr;
    QLabel *m_currentImageView = nullptr;
    QXButton *m_leftBehaviorBtn = nullptr;
    QXButton *m_rightBehaviorBtn = nullptr;
};
