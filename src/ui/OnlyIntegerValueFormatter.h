#pragma once

#include <QValidator>

#include <functional>

// Lets only integer text into a field: the empty text, or one integer
// (optional sign, decimal digits) with nothing but white space around it.
// Any other edit is refused with a beep.
class OnlyIntegerValueFormatter : public QValidator {
    Q_OBJECT
  public:
    explicit OnlyIntegerValueFormatter(QObject *parent = nullptr);

    static bool isPartialStringValid(const QString &text);

    State validate(QString &input, int &pos) const override;

    // What sounds on a refused edit (the system beep unless replaced).
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

  private:
    std::function<void()> m_beep;
};
