// The about page's firmware steps go to the BLE mouse while it is connected,
// else over the USB receiver; the receiver's own steps only over USB.
#include "BleTestRig.h"

#include "device/QXHidCommandManager.h"
#include "device/QXOTACommandRouter.h"
#include "device/QXOTAHidTransfer.h"

#include <gtest/gtest.h>

namespace {

// Checks which path QXOTACommandRouter picks for each firmware step. While the BLE link is up, the
// device's start and cancel are written to the kOTAWrite characteristic, and the receiver's steps
// put nothing on USB or on kOTAWrite. While the link is down, steps go to a QXOTAHidTransfer, and
// UsbFrames records the first six bytes of each frame in hex. The fixture connects a fake
// peripheral, clears the writes made while connecting, and builds the USB transfer and the router
// on the rig's shared info.
struct UsbFrames : QXHidCommandSink {
    QStringList heads;
    void hidRequestSendCommand(const QByteArray &frame, Completion) override
    {
        heads << QString::fromLatin1(frame.left(6).toHex());
    }
};

class OtaCommandRouterTest : public ::testing::Test {
protected:
    OtaCommandRouterTest()
    {
        FakeBlePeripheral p = BleRig::profileA();
        p.mtu = 185;
        rig.connect(p);
        rig.clearWrites();
        rig.info->setChipPlan(2);
        QXOTAHidTransfer::Collaborators c;
        c.info = rig.info.get();
        c.notifications = &rig.center;
        c.scheduler = &rig.scheduler;
        c.sink = &usb;
        c.commands = &commands;
        usbTransfer = std::make_unique<QXOTAHidTransfer>(c);
        router = std::make_unique<QXOTACommandRouter>(*rig.info, *usbTransfer, *rig.commands);
    }

    BleRig rig;
    UsbFrames usb;
    UsbFrames poll;
    // Built in its member initializer, so rig and poll must stay declared above it.
    QXHidCommandManager commands{*rig.info, poll, rig.scheduler};
    std::unique_ptr<QXOTAHidTransfer> usbTransfer;
    std::unique_ptr<QXOTACommandRouter> router;
};

TEST_F(OtaCommandRouterTest, WhileTheMouseIsConnectedDeviceStepsGoOverBle)
{
    ASSERT_TRUE(rig.info->bleConnect());
    router->sendStartOTAData();
    router->sendCancelOTAData();
    router->sendStartOTADongleData();
    router->sendCancelOTADongleData();
    EXPECT_EQ(rig.written(QXBLEManager::kOTAWrite), (QStringList{"4d04704c", "4d04744c"}));
    EXPECT_TRUE(usb.heads.isEmpty());
}

TEST_F(OtaCommandRouterTest, OtherwiseEveryStepGoesOverTheReceiver)
{
    // With the link off, the device steps fall back to the USB transfer as well.
    rig.info->setBleConnect(false);
    router->sendStartOTAData();
    router->sendStartOTADongleData();
    router->sendCancelOTADongleData();
    // The receiver's cancel has no frame: nothing goes out for it.
    EXPECT_EQ(usb.heads, (QStringList{"0da64d04704c", "0dbac0000000"}));
    EXPECT_TRUE(rig.written(QXBLEManager::kOTAWrite).isEmpty());
}

} // namespace
