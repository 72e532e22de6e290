// Member and shop records read from the account endpoints' data.

#include "cloud/QXGoodsModel.h"
#include "cloud/QXLoginResultModel.h"
#include "common/TestFolders.h"
#include "foundation/QXUserInfoData.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject object(const char *text)
{
    // Gives an empty object when the text does not parse as a JSON object.
    return QJsonDocument::fromJson(text).object();
}

} // namespace

TEST(MemberModel, ExpiryReadsInSeconds)
{
    // Stored values are cut to their first ten digits, not divided by 1000. The 14-digit
    // 17356896001234 reads as 1735689600, where dividing would give 17356896001. Values of ten
    // digits or fewer, including empty, pass through.
    const struct {
        const char *stored;
        const char *read;
    } rows[] = {
        {"1735689600123", "1735689600"},
        {"17356896001234", "1735689600"},
        {"1735689600", "1735689600"},
        {"", ""},
    };
    QXLoginResultModel member;
    for (const auto &row : rows) {
        member.setExpiredTime(QString::fromLatin1(row.stored));
        EXPECT_EQ(member.expiredTime(), row.read) << row.stored;
    }
    // A numeric JSON expiry is read as text before being cut.
    EXPECT_EQ(QXLoginResultModel::fromJson(object(R"({"expiredTime":1735689600123})"))->expiredTime(), "1735689600");
}

TEST(MemberModel, MapsTheMemberRecord)
{
    // The numeric id 42 reads as "42", and the unknown key is dropped.
    auto member = QXLoginResultModel::fromJson(
        object(R"({"id":42,"token":"tok","account":"a@b.c","status":"1","lastLoginIp":"10.0.0.1","unknown":"x"})"));
    EXPECT_EQ(member->idStr(), "42");
    EXPECT_EQ(member->token(), "tok");
    EXPECT_EQ(member->account(), "a@b.c");
    EXPECT_EQ(member->lastLoginIp(), "10.0.0.1");
    EXPECT_TRUE(member->password().isNull());

    const QJsonObject written = member->toJson();
    EXPECT_EQ(written.value("id").toString(), "42");
    EXPECT_FALSE(written.contains("unknown"));
    EXPECT_FALSE(written.contains("password")); // unset fields are left out

    // A missing id stays null, not merely empty.
    EXPECT_TRUE(QXLoginResultModel::fromJson(object(R"({"token":"t"})"))->idStr().isNull());
}

TEST(MemberModel, SettingsStoreHoldsTheSignedInMember)
{
    // The settings store is reset on both sides, so the member put in it does not reach other
    // tests.
    TestFolders folders;
    QXUserInfoData::resetSharedInstanceForTesting();
    QXLoginResultModelPtr member = QXLoginResultModel::fromJson(object(R"({"token":"t1"})"));
    QXUserInfoData::sharedInstance().setLoginResult(QVariant::fromValue(member));
    EXPECT_EQ(QXUserInfoData::sharedInstance().loginResult().value<QXLoginResultModelPtr>()->token(), "t1");
    QXUserInfoData::resetSharedInstanceForTesting();
}

TEST(MemberModel, GoodsCarryTheirPurchaseOptions)
{
    // The non-object spec "bad" is dropped, leaving two. The numeric num 30 reads as "30".
    // isSelected defaults to false when absent.
    auto goods = QXGoodsModel::fromJson(object(R"({"id":"g1","name":"Plan","type":"MOUSE","goodsSpecs":[
        {"id":"s1","price":"9.90","priceShow":"¥9.9","num":30},{"id":"s2","isSelected":true},"bad"]})"));
    EXPECT_EQ(goods->idStr(), "g1");
    ASSERT_EQ(goods->goodsSpecs().size(), 2);
    EXPECT_EQ(goods->goodsSpecs().at(0)->idStr(), "s1");
    EXPECT_EQ(goods->goodsSpecs().at(0)->num(), "30");
    EXPECT_EQ(goods->goodsSpecs().at(0)->priceShow(), QString::fromUtf8("¥9.9"));
    EXPECT_FALSE(goods->goodsSpecs().at(0)->isSelected());
    EXPECT_TRUE(goods->goodsSpecs().at(1)->isSelected());
    EXPECT_TRUE(QXGoodsModel().goodsSpecs().isEmpty());

    // Writing and reading again gives the same JSON.
    auto again = QXGoodsModel::fromJson(goods->toJson());
    EXPECT_EQ(again->toJson(), goods->toJson());
}
