#pragma once

#include "cloud/MouseModelSettingModel.h"
#include "pages/keys/KeyRowServices.h"
#include "ui/QXBaseView.h"

class QXLabel;
class KeySettingSubView;

// One key of the layout: its name as a heading and one row per press kind.
class KeySettingView : public QXBaseView {
    Q_OBJECT
  public:
    static constexpr int kHeadingHeight = 27;
    static constexpr int kRowHeight = 34;
    static constexpr int kRowPitch = 54;

    explicit KeySettingView(const KeyRowServices &services, QWidget *parent = nullptr);

    void setMouseModelSettingModel(const MouseModelSettingModelPtr &layout) { m_layout = layout; }
    // Builds the rows; the height is final when this returns.
    void setModel(const MouseSettingModelPtr &key);
    MouseSettingModelPtr model() const { return m_model; }
    // 38 plus 54 per press kind.
    qreal viewHeight() const { return m_viewHeight; }

    void configUI() override;
    void configTitle() override;

    QList<KeySettingSubView *> rows() const { return m_rows; }

  private:
    // The rows' drop-downs start at one edge, after the widest title.
    void alignRows();

    KeyRowServices m_services;
    MouseModelSettingModelPtr m_layout;
    MouseSettingModelPtr m_model;
    qreal m_viewHeight = 38;
    QXLabel *m_titleLabel = nullptr;
    QList<KeySettingSubView *> m_rows;
};
