#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class NotificationCenter;
class QXLanguageManager;
class QXPopUpButton;
class QXPopupWindowTool;
class QXTranslateView;
class QXUserInfoData;

// What the translation window shows: a white card with a coloured header
// holding the target-language pop-up, the source pane and under it the
// result pane. It measures the height the window should take (viewHeight).
// A language the user picks is stored for the current flow, announced, and
// the shown source text is translated again. In a language read from right
// to left the card reads that way too.
class QXTranslateContentView : public QXBaseView {
    Q_OBJECT
  public:
    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXLanguageManager *languages = nullptr;
        QXPopupWindowTool *popup = nullptr;
        NotificationCenter *notifications = nullptr;
        // Translates a source text again; empty: the translation manager.
        std::function<void(const QString &text)> retranslate;
    };

    explicit QXTranslateContentView(const Collaborators &collaborators, QWidget *parent = nullptr);
    ~QXTranslateContentView() override;

    static constexpr int kInset = 2;
    // The corners of the card inside the shadow.
    static constexpr qreal kCornerRadius = 8;
    static constexpr int kHeaderHeight = 40;
    static constexpr int kPopUpWidth = 200;
    // The header's corner that the window's close button takes, at the
    // side the card reads to; the pop-up keeps clear of it at both sides.
    static constexpr int kCloseColumn = 40;

    void configUI() override;
    // Reloads the pop-up's rows for the current flow, keeping the selection.
    void configTitle() override;
    // Fills the pop-up for the current flow and selects the flow's stored
    // language, without running the choice.
    void reloadLanguages();

    QString fanText() const { return m_fanText; }
    // A source other than the one shown also empties the result pane, so
    // that no earlier text's translation stands under it.
    void setFanText(const QString &text);
    QString yiText() const { return m_yiText; }
    void setYiText(const QString &text);

    double viewHeight() const { return m_viewHeight; }
    // The flow is a screenshot flow that asked for recognition only.
    bool isRecognitionOnly() const;

    QXPopUpButton *languageBtn() const { return m_languageBtn; }
    QWidget *contentView() const { return m_contentView; }
    QXTranslateView *fanWordView() const { return m_fanWordView; }
    QXTranslateView *yiWordView() const { return m_yiWordView; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void languageChosen(qint64 index);
    void updateSizes();
    void layoutParts();
    QStringList flowLanguageNames() const;

    Collaborators m_c;
    QXPopUpButton *m_languageBtn = nullptr;
    QWidget *m_contentView = nullptr;
    QWidget *m_separator = nullptr;
    QXTranslateView *m_fanWordView = nullptr;
    QXTranslateView *m_yiWordView = nullptr;
    double m_fanWordViewHeight = 100;
    double m_yiWordViewHeight = 100;
    QString m_fanText;
    QString m_yiText;
    double m_viewHeight = 0;
};
