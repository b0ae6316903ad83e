/*
 * Builds the receipt of an order: two bonus lines with a video button each, a table of sums and
 * the button that pays out. ReceiptPopup gets the widgets and the clicks, while the slots and bars
 * of the bonus lines go to RoomTasks as its receiptBoard. The two objects point at each other, and
 * that link is made before the contents are added, because AddBonuses already goes through it.
 */
#include "scenes/room/receipt_screen.h"

#include "room/delivery/receipt_popup.h"
#include "room/delivery/room_tasks.h"
#include "room/room_scene_ui.h"
#include "scenes/room/task_widgets.h"
#include "tutorial/target_markers.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Vec2 kSlot{90, 90};
constexpr float kLineWidth = 1180;
// Heights of the order, bonus and total rows, from the middle of the table. The labels, the
// amounts and the band behind the total all read them, so a row moves as a whole.
constexpr float kRowHeights[] = {92, 22, -76};

/// A bar, its slots and the video that fills it up, side by side.
struct BonusLine {
    // The line is a short-lived bundle: the button is a reference to the one in the scene, and
    // slots and bar are copied out by AddBonuses.
    BonusBar bar;
    std::vector<BoardSlot> slots;
    Button& video;
};

struct BonusWords {
    const char* name;
    const char* title;
    const char* videoName;
    const char* videoText;
};

BonusLine AddBonusLine(Object& panel, const BonusWords& words, Tint tint, int slotCount, float y) {
    Object& line = Box(panel, words.name, {{0, y}, {kLineWidth, kSlot.y}});
    // From the left, the bar ends at 270, the slots have 300 to 900 and the video button 920 to
    // 1180. Six slots with five gaps take 6 * 90 + 5 * 10 = 590 of the 600.
    Object& row = Row(line, "Slots", {{600, 0}, {600, kSlot.y}, kLeft}, 10);
    // Aligned left, a line with few slots starts beside its bar instead of floating in the middle.
    row.Require<RowLayout>().alignment = kLeft;

    Button& video = PlainButton(line, words.videoName, Tint::Blue, {{-130, 0}, {260, 92}, kRight});
    Picture(video.Owner(), "Icon", IconPath("video"), {{50, kAboveLip}, {60, 60}, kLeft});
    Caption(video.Owner(), "Text", words.videoText, {{34, kAboveLip}, {160, 56}}, {34});
    return {AddBonusBar(line, "BonusBar", words.title, tint, {{135, 2}, {270, 82}, kLeft}),
            AddSlots(row, "Slot", slotCount, kSlot), video};
}

void AddBonuses(Object& panel, ReceiptPopup& receipt) {
    const BonusLine pieces = AddBonusLine(panel, {"decorTasks", "In place", "adsBonusButton", "Place all"},
                                          Tint::Green, kMostTasks, 250);
    const BonusLine litter = AddBonusLine(panel, {"trashTasks", "Tidied", "adsBonusTrashButton", "Tidy all"},
                                          Tint::Blue, kTrashTaskCount, 128);
    // The values are matched by position: both sets of slots first, then both bars, pieces before
    // litter. Swapping two of a kind would still compile and fill the wrong line.
    receipt.tasks->receiptBoard = {pieces.slots, litter.slots, pieces.bar, litter.bar};
    receipt.adsBonusButton = pieces.video.Owner();
    receipt.adsBonusTrashButton = litter.video.Owner();
    pieces.video.onClick.Bind(receipt, &ReceiptPopup::ShowAdsForBonus);
    litter.video.onClick.Bind(receipt, &ReceiptPopup::ShowAdsForBonusTrash);
}

// Makes the three amounts of one reward, one above the other. The reward's name becomes part of
// the object names, so "Coin" gives "amountCoinText", "bonusCoinText" and "sumCoinText".
ReceiptPopup::Column AddColumn(Object& columns, const std::string& reward, std::string_view icon) {
    constexpr float kWidth = 330;
    // The height is 0, so the row heights count from the table's middle line, as they do for the
    // labels.
    Object& root = Box(columns, reward, {.size = {kWidth, 0}});
    Text& amount = Amount(root, "amount" + reward + "Text", icon, {{0, kRowHeights[0]}, {kWidth, 52}});
    Text& bonus = Amount(root, "bonus" + reward + "Text", icon, {{0, kRowHeights[1]}, {kWidth, 52}});
    Text& sum = Amount(root, "sum" + reward + "Text", icon, {{-8, kRowHeights[2]}, {kWidth, 76}});
    bonus.color = kGoodInk;
    // Finds the icon as the first child of the object that the text sits in, so it depends on
    // Amount creating the icon before the text.
    const auto iconOf = [](const Text& text) { return text.Owner().Parent()->Child(0).Get<Image>(); };
    return {root, amount, bonus, sum, {iconOf(amount), iconOf(bonus), iconOf(sum)}};
}

void AddSums(Object& panel, ReceiptPopup& receipt) {
    Object& table = Plate(panel, "Sums", "field", {{0, -104}, {kLineWidth, 300}}).Owner();
    Plate(table, "TotalBand", "round", {{0, kRowHeights[2]}, {kLineWidth - 36, 108}}).color =
        kGold.WithAlpha(0.3f);
    const char* const names[] = {"Order", "Bonus", "Total"};
    for (int row = 0; row < 3; ++row) {
        Label(table, names[row], names[row], {{104, kRowHeights[row]}, {120, 52}, kLeft},
              row == 2 ? Font{40, kLeft} : Font{32, kLeft, kSoftInk});
    }

    // Three columns of 330 without gaps fill the 990 exactly; a fourth reward needs narrower
    // columns.
    Object& columns = Row(table, "Columns", {{86, 0}, {990, 0}}, 0);
    receipt.coins = AddColumn(columns, "Coin", "coin");
    receipt.gems = AddColumn(columns, "Gem", "gem");
    receipt.booster = AddColumn(columns, "Booster", "booster");
}

}  // namespace

void AddReceipt(const RoomStage& stage) {
    Object& holder = Layer(stage.popups, "ReceiptPopup");
    const PopupParts frame = PopupFrame(holder, "Popup", "Receipt", {1300, 930});
    Object& panel = frame.panel;
    // Moved right of the centre to make room for Lily, who stands over the left edge.
    panel.SetAnchoredPosition({150, -20});

    // The component sits on the holder and the visible frame is a child, so the frame can be
    // hidden while the component stays active.
    ReceiptPopup& receipt = holder.Add<ReceiptPopup>();
    stage.controller.receipt = stage.controller.tasks->receipt = receipt;
    receipt.tasks = stage.controller.tasks;
    receipt.popup = frame.root;

    // Both subtitles have the same place, so one of them has to be hidden while the other shows.
    const Place subtitle{{0, 354}, {1100, 52}};
    receipt.ongoingText =
        Label(panel, "ongoingText", "Good work! There is still some bonus to be had.", subtitle, {36})
            .Owner();
    receipt.completedText = Label(panel, "completedText", "A perfect room: the full bonus is yours!",
                                  subtitle, {38, kCenter, kGoodInk})
                                .Owner();
    AddBonuses(panel, receipt);
    AddSums(panel, receipt);

    // The frame's own close button doubles as the back button and is renamed to match the field
    // that keeps it.
    frame.close.Owner().name = "backButton";
    receipt.backButton = frame.close;
    frame.close.onClick.Bind(receipt, &ReceiptPopup::ClosePopup);
    Button& getPaid =
        TextButton(panel, "getPaidButton", "Get paid", Tint::Green, {{0, 116}, {420, 116}, kBottom});
    getPaid.Owner().Add<TutorialNeedTransform>();
    receipt.getPaidButton = getPaid;
    getPaid.onClick.Bind(receipt, &ReceiptPopup::ClaimOrder);

    receipt.lily = Character(panel, "lily", "idle", {{-200, 10}, {}, kBottomLeft});
    receipt.lily->Owner().SetScale(1.1f);
}

}  // namespace brevanta
