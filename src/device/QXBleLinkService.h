#pragma once

// What the receiver link asks of the BLE link: USB and BLE exclude each
// other. The BLE feature registers its manager at start-up; until then
// QXNullBleLinkService does nothing.
class QXBleLinkService {
public:
    virtual ~QXBleLinkService() = default;
    virtual void cancelPeripheralConnection() = 0;
    virtual void startScan() = 0;
};

class QXNullBleLinkService final : public QXBleLinkService {
public:
    void cancelPeripheralConnection() override {}
    void startScan() override {}
};
