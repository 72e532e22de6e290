// Fuzzes the key-layout reader: the cached layout text and the product
// configuration's model record, then every read the settings page and the
// key-action runner make, an edit, and a write-back that must read the same.
#include "cloud/MouseModelSettingModel.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_cloud_key_layout";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
}

void exercise(const QList<MouseSettingModelPtr> &keys, qint64 pick)
{
    for (const MouseSettingModelPtr &key : keys) {
        (void)key->keyType();
        (void)key->name();
        for (const KeySettingModelPtr &press : key->childs()) {
            (void)press->keyPressType();
            (void)press->selectIndex();
            (void)press->selectKey();
            (void)press->selectValue();
            press->setSelectIndex(pick);
            for (const KeySettingSubModelPtr &option : press->childs()) {
                (void)option->operationType();
                (void)option->name();
            }
        }
    }
    for (quint64 keyType = 0; keyType <= 12; ++keyType)
        for (quint64 kind = 0; kind <= 4; ++kind)
            (void)MouseSettingModel::assignedFunction(keys, keyType, kind);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const qint64 pick = size > 0 ? qint64(data[size - 1] % 8) - 1 : 0;

    const QList<MouseSettingModelPtr> keys = MouseSettingModel::listFromJsonText(text);
    exercise(keys, pick);
    const QByteArray written = MouseSettingModel::listToJsonText(keys);
    if (MouseSettingModel::listToJsonText(MouseSettingModel::listFromJsonText(written)) != written)
        std::abort(); // the cache must read back as it was written

    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject()) {
        auto model = MouseModelSettingModel::fromJson(document.object());
        exercise(model->keyInfos(), pick);
        (void)model->toJson();
    }
    return 0;
}
