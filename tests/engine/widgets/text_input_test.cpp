/*
 * Checks a text field's focus, editing, limits and cloning. A tap on the field gives it the
 * keyboard, `Type` queues strokes for it, and the tests compare the field's text, its label and
 * the submit notes.
 */
#include "engine/widgets/text_input.h"

#include "support/interface_test.h"

namespace brevanta {
namespace {

constexpr Vec2 kFieldSpot{500, 500};

class TextInputTest : public InterfaceTest {
protected:
    TextInputTest() {
        label.Owner().Stretch();
        input.placeholder = field.AddChild("placeholder");
        input.onSubmit.Bind(Note("submit"));
    }

    // A string goes in as one text event and a key as a press and a release. They are queued
    // before a single call of `Frames`, so the field must handle them in order.
    void Type(std::initializer_list<std::variant<const char*, Key>> strokes) {
        for (const auto& stroke : strokes) {
            if (const Key* key = std::get_if<Key>(&stroke)) {
                Current<Input>().Push(KeyEvent{*key, true});
                Current<Input>().Push(KeyEvent{*key, false});
            } else {
                Current<Input>().Push(TextEvent{std::get<const char*>(stroke)});
            }
        }
        Frames();
    }

    Object& field = Panel(screen, "field", kFieldSpot, {400, 60});
    Text& label = field.AddChild("label").Add<Text>();
    TextInput& input = field.Add<TextInput>(label);
};

TEST_F(TextInputTest, TakesTheKeyboardFromATapUntilEnterOrATapElsewhere) {
    Type({"a"});
    Tap(kFieldSpot);
    Type({"b", Key::Enter, "c"});
    EXPECT_EQ(Heard(), "submit");
    Tap(kFieldSpot);
    Type({"d"});
    Tap({0, 0});
    Type({"e", Key::Enter});
    // `a` came before the focus, `c` after Enter and `e` after the tap elsewhere, so none of them
    // is taken.
    EXPECT_EQ(input.GetText(), "bd");
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(input.placeholder->IsActive());
}

TEST_F(TextInputTest, EditsWholeCharacters) {
    Tap(kFieldSpot);
    Type({Key::Backspace, Key::Left, "né€😀", Key::Delete, Key::Right, Key::Backspace, Key::Left,
          Key::Backspace});
    // Backspace, Left, Delete and Right do nothing at an end of the text. The first effective
    // Backspace takes the emoji, Left steps before `€`, and the last Backspace takes `é`.
    EXPECT_EQ(input.GetText(), "n€");
    Type({"<b>", Key::Home, Key::Delete, Key::End, "!"});
    // The label shows typed tags as plain characters instead of reading them as markup.
    EXPECT_EQ(label.ShownText(), "<b>€!");

    const Object& caret = label.Owner().Child(0);
    EXPECT_NEAR(caret.LocalPosition().x, label.Layout().cursors.back().x, 0.01f);
    input.SetText("");
    EXPECT_TRUE(input.placeholder->IsActive());
}

TEST_F(TextInputTest, RefusesWhatIsBrokenOrTooLong) {
    input.characterLimit = 4;
    input.SetText("a\n\xff\xc3z\xe2\x82");
    EXPECT_EQ(input.GetText(), "az");
    Tap(kFieldSpot);
    Type({Key::End, Key::Left, "ééé"});
    // Two places are left, so two of the three letters go in at the caret before `z`. The limit
    // counts characters, as `é` has two bytes.
    EXPECT_EQ(input.GetText(), "aééz");
}

TEST_F(TextInputTest, ACloneHasItsOwnTextAndNoFocus) {
    Tap(kFieldSpot);
    Object& clone = field.Clone(&screen);
    clone.SetPosition({500, 700});
    Type({"one"});
    Tap({500, 700});
    clone.Require<TextInput>().onChanged.Bind(clone, &Object::Destroy);
    // The first change destroys the clone, so the Enter that follows must find no field to submit.
    Type({"two", Key::Enter});
    EXPECT_EQ(label.GetText(), "one");
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace brevanta
