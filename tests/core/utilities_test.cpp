/*
 * Exercises small helpers: records in XML files, references by key, debug objects, events,
 * observed values, vector text and the country look-up. Most tests run on the hub fixture, while
 * the look-up has its own, with an HTTP client that gives prepared replies and needs no network.
 */
#include "core/utilities/data_handle.h"
#include "core/utilities/debug_only.h"
#include "core/utilities/editor_attributes.h"
#include "core/utilities/file_extension.h"
#include "core/utilities/game_event_bus.h"
#include "core/utilities/geo_country.h"
#include "core/utilities/object_reference_service.h"
#include "core/utilities/test_holders.h"
#include "core/utilities/value_custom.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

using UtilitiesTest = HubTest;

TEST_F(UtilitiesTest, AWholePlayerRecordSurvivesXml) {
    PlayerData record = Player();
    // These values are easily harmed on the way through XML: markup characters and quotes, a
    // number with no short decimal form, and a string of one blank, which trimming would empty.
    record.playerName = "<Ann & \"Bo\">";
    record.gold.value = 1.0e200 / 3;
    record.invitedFriends = {"a", " ", "b"};
    record.mapOrderData.vOrder2Position = {0.1f, -2, 3};
    const auto files = DataHandle::Instance();
    // Saved with the extension and loaded without it, both names lead to the same file.
    files->SaveData("Copy.xml", record);
    EXPECT_EQ(ToDocument(files->LoadData<PlayerData>("Copy")), ToDocument(record));

    // A document of another type and one that breaks off are unreadable, whereas a missing file is
    // a system error.
    EXPECT_THROW((void)files->LoadData<GeoData>("Copy"), UnreadableDocument);
    EXPECT_THROW((void)files->LoadData<PlayerData>("Missing"), std::system_error);
    EXPECT_THROW((void)FromXml<GeoData>("<GeoData><Status>"), UnreadableDocument);

    files->GenerateFileFromBase("Copy");
    EXPECT_EQ(files->LoadData<PlayerData>("Copy").playerName, record.playerName);
}

TEST_F(UtilitiesTest, AReferenceIsAddedOnceAndFoundByKeyAndType) {
    ObjectReferenceService references;
    references.AddReference("hub", Hub());
    EXPECT_THROW(references.AddReference("hub", Hub()), std::invalid_argument);
    EXPECT_EQ(references.GetObject<ServiceCenter>("hub"), &Hub());
    // The key exists but holds a component and not an Object, so the type decides and the answer
    // is null.
    EXPECT_EQ(references.GetObject<Object>("hub"), nullptr);
    EXPECT_EQ(references.GetObject<ServiceCenter>("other"), nullptr);
}

TEST_F(UtilitiesTest, DebugObjectsShowOnlyWithAVersionOfFourParts) {
    EXPECT_FALSE(Object::Create("Release").Add<DebugOnly>("1.0.3").Owner().IsActive());
    EXPECT_TRUE(Object::Create("Debug").Add<DebugOnly>("1.0.3.7").Owner().IsActive());
}

TEST_F(UtilitiesTest, AListenerHearsItsOwnEventOnceUntilItIsDestroyed) {
    int heard = 0;
    Object& object = Object::Create("Listener");
    auto& listener = object.Add<MMEventListenerUI>();
    listener._eventType = "Ping";
    listener.callBack.Bind([&heard] { ++heard; });
    // Switching off and on would leave two registrations if the first were not withdrawn, and the
    // one Ping would then be heard twice.
    object.SetActive(false);
    object.SetActive(true);
    MMEventTest{"Ping"}.Raise();
    MMEventTest{"Pong"}.Raise();
    object.Destroy();
    // Frames complete the destruction, so the last Ping finds no listener.
    Frames();
    MMEventTest{"Ping"}.Raise();
    EXPECT_EQ(heard, 1);
}

TEST(Utilities, AValueTellsItsObserverIfItHasOne) {
    ValueCustom<int> count;
    // No observer is set yet, and the call must still go through.
    count.SetValue(1);
    int told = 0;
    count.OnChangeValue = [&told](int value) { told = value; };
    count.SetValue(count.value + 1);
    EXPECT_EQ(told, 2);
}

TEST(Utilities, AVectorHasFiveDecimals) {
    EXPECT_EQ(FileExtension::GetString({1, 2.5f, -0.25f}), "(1.00000,2.50000,-0.25000)");
}

struct CannedHttp : HttpClient {
    std::shared_ptr<const HttpReply> Send(HttpRequest) override { return std::make_shared<HttpReply>(reply); }

    HttpReply reply;
};

class GeoCountryTest : public EngineTest {
protected:
    GeoCountryTest() {
        // The qualified name is needed because testing::Test has a private member called Run,
        // which would be found first.
        brevanta::Run::Provide(std::make_unique<Folders>(Folders{folder.Path(), folder.Path()}));
        auto canned = std::make_unique<CannedHttp>();
        // The plain pointer is taken before ownership moves to the run; the tests use it to change
        // the reply.
        http = canned.get();
        brevanta::Run::Provide<HttpClient>(std::move(canned));
    }
    // The destructor's body runs before the members go, so the engine stops while its folder still
    // exists.
    ~GeoCountryTest() override { StopEngine(); }

    bool LookUp(std::string body, std::string error = "") {
        http->reply = {true, std::move(error), 200, std::move(body)};
        std::optional<bool> answer;
        auto& geo = Object::Create("Geo").Add<GeoCountry>();
        geo.StartRoutine(geo.GetGeo([&answer](bool given) { answer = given; }));
        // No frame is run, so the routine must answer within StartRoutine; otherwise value()
        // throws.
        return answer.value();
    }

    TemporaryFolder folder;
    CannedHttp* http;
};

TEST_F(GeoCountryTest, AFailedLookUpGoesByTheCountryLastFound) {
    // The order matters, as the look-ups build on each other: with no country found yet a failure
    // answers true, and after CN has been found every kind of failure answers false.
    EXPECT_TRUE(LookUp("", "No network"));
    EXPECT_TRUE(LookUp(R"({"Status": "success", "CountryCode": "CN"})"));
    EXPECT_FALSE(LookUp("", "No network"));
    EXPECT_FALSE(LookUp("<html>"));
    EXPECT_FALSE(LookUp(R"({"Status": "fail", "CountryCode": "FR"})"));
    // This line belongs to the reply that is not JSON and the next to the refused one; the two
    // network errors add to neither count.
    EXPECT_EQ(log.Count("Could not get geo data: "), 1);
    EXPECT_EQ(log.Count("Unsuccessful geo data request: "), 1);
}

}  // namespace
}  // namespace brevanta
