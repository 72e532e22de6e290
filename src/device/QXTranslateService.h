#pragma once

// What the device link asks of the translation feature: the screenshot
// translation (area selection, text recognition, translation window). The
// voice feature registers its manager at start-up; until then
// QXNullTranslateService does nothing.
class QXTranslateService {
  public:
    virtual ~QXTranslateService() = default;
    virtual void snipTranslate() = 0;
};

class QXNullTranslateService final : public QXTranslateService {
  public:
    void snipTranslate() override {}
};
