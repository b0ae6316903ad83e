/*
 * Checks the data tables behind the rooms against each other and against the sprites: styles,
 * rooms, the catalogue of orders, decor identifiers and customers. The tables are taken as loaded
 * from Current, except where a room's file is read as text, damaged in one place and parsed again.
 */
#include "room/room_table.h"

#include <algorithm>
#include <set>

#include "core/record/decor_id.h"
#include "core/record/order_data.h"
#include "engine/base/assets.h"
#include "engine/base/table.h"
#include "room/decor.h"
#include "room/order_catalogue.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

using RoomTableTest = EngineTest;

TEST_F(RoomTableTest, EveryRoomThatAStyleYieldsHasEntriesWhosePiecesCanBeShownAndMade) {
    // Indexed by idStyle - 1: an entry of style 1 may use the first three materials, and every
    // factor from the fourth on must be 0.
    constexpr int kMaterialsOfStyle[] = {3, 5, 7, 8};
    const auto& catalogue = Current<OrderDecorScriptable>().orderDecors;
    EXPECT_GE(catalogue.size(), 128u);

    std::size_t reached = 0;
    for (const StyleBigRoom& style : Current<StyleTable>().styleBigRooms) {
        for (const StyleRoomData& family : style.styleRoomDatas) {
            const RoomLayout* room = Current<RoomTable>().Find(family.GetRoomNameWithRandomIndex());
            ASSERT_TRUE(room) << family.nameRoom;
            for (const OrderDecor& entry : catalogue) {
                if (entry.roomName != room->name) continue;
                ++reached;
                for (const DecorMaterial& piece : entry.decors) {
                    SCOPED_TRACE(piece.decor);
                    EXPECT_TRUE(GetDecorSprite(piece.decor));
                    EXPECT_EQ(DecorId::Parse(piece.decor).RoomNumber(), room->number);
                    EXPECT_TRUE(std::all_of(piece.factors.begin() + kMaterialsOfStyle[style.idStyle - 1],
                                            piece.factors.end(), [](int factor) { return factor == 0; }));
                }
            }
        }
    }
    // An entry whose room no style yields would be missed above and leave the count short.
    EXPECT_EQ(reached, catalogue.size());
}

TEST_F(RoomTableTest, TheTutorialsEntriesAreTheFirstRoomsEarlyOrders) {
    const auto& catalogue = Current<OrderDecorScriptable>().orderDecors;
    const auto& rooms = Current<RoomTable>().rooms;
    // The places in the catalogue don't run room by room: entry 4 is the first room's third order,
    // while entry 1 already belongs to the second room.
    EXPECT_EQ(catalogue[0].description, rooms[0].orders[0].description);
    EXPECT_EQ(catalogue[4].description, rooms[0].orders[2].description);
    EXPECT_EQ(catalogue[1].description, rooms[1].orders[0].description);
    EXPECT_EQ(DecorId::Parse(catalogue[4].decors[0].decor).theme, rooms[0].orders[2].theme);
}

TEST_F(RoomTableTest, AnIdentifierGivesItsSpriteAndItsName) {
    // The bracket picks the variant, and without a readable number it is 0; a suffix such as _left
    // makes no difference. An identifier that leads to no sprite, such as variant 4 of piece 1.3,
    // has to give an empty reference and the name Furniture.
    const struct {
        const char* id;
        const char* sprite;
    } cases[] = {{"Decor_1.12", "Decor_1_12_0"},
                 {"Decor_3.16(3)", "Decor_3_16_3"},
                 {"Decor_1.3(x)", "Decor_1_3_0"},
                 {"Decor_2.4_left(1)", "Decor_2_4_1"},
                 {"Decor_1.3(4)", ""},
                 {"Decor_1.99", ""},
                 {"Decor_99.1", ""},
                 {"Decor_1", ""},
                 {"../kit.1", ""},
                 {"", ""}};
    for (const auto& [id, name] : cases) {
        const SpriteRef sprite = GetDecorSprite(id);
        EXPECT_EQ(sprite ? sprite->name : "", name) << id;
        EXPECT_EQ(DecorName(id) == "Furniture", !sprite) << id;
    }
    EXPECT_EQ(DecorName("Decor_1.7"), "Oak bookcase");
    EXPECT_EQ(DecorName("Decor_1.7(3)"), "Walnut bookcase");
}

TEST_F(RoomTableTest, AMistakeInARoomsFileIsNamed) {
    const struct {
        std::string right, wrong, complaint;
    } cases[] = {{R"("piece": 9)", R"("piece": 40)", "there is no sprite Room1/Decor_1_40_0"},
                 {R"("piece": 9)", R"("piece": 8)", "items[1].piece: is listed twice"},
                 {R"("wood")", R"("gold")", "is not a material"},
                 {R"("pieces": [)", R"("pieces": [40, )", "orders[0].pieces[0]: the room has no such piece"},
                 {"litter_1", "litter_40", "there is no sprite Room1/litter_40"},
                 {"LivingRoom1", "LivingRoom", "must end in the room's number"}};
    for (const auto& [right, wrong, complaint] : cases) {
        std::string text = Current<Assets>().Read("data/rooms/1.json");
        // Each case starts from the undamaged text, so it holds one mistake. If the text to
        // replace is no longer in the file, find yields npos and replace throws std::out_of_range,
        // which isn't caught here, so the case can't pass unnoticed.
        text.replace(text.find(right), right.size(), wrong);
        try {
            RoomLayout::Read(Table::Parse(text, "1.json"), 1);
            ADD_FAILURE() << wrong;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).ends_with(complaint)) << error.what();
        }
    }
}

TEST_F(RoomTableTest, TheCustomersAreAllDifferentAndAnUnknownOneIsHarmless) {
    const auto& customers = Current<CustomerDataScriptable>();
    std::set<std::string> namesAndFaces;
    for (int id = 1; id <= kCustomerCount; ++id) {
        namesAndFaces.insert({customers.NameOf(id), customers.AvatarOf(id)->name});
    }
    // Names and faces share one set, so the size also falls short if two customers share just a
    // name or just a picture.
    EXPECT_EQ(std::ssize(namesAndFaces), 2 * kCustomerCount);
    EXPECT_FALSE(customers.AvatarOf(kCustomerCount + 1));
    EXPECT_EQ(customers.NameOf(0), "Customer");
}

}  // namespace
}  // namespace brevanta
