/*
 * Types, pastes and taps into a text field and checks text, caret, selection and reports. A field
 * takes typing only while it has the focus, so most tests tap it first, which also selects all its
 * text. Typed, pasted and assigned text all pass a filter for the kind and the length.
 */
#include "engine/ui/text_field.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/text_input.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

class UiTextFieldTest : public UiTest {
 protected:
  TextField& AddField(TextField::Settings settings = {}) {
    return AddTextField(canvas, "Field", {.size = {600, 110}}, std::move(settings));
  }
  void Type(const std::string& text) {
    PointerRouter::Type(text);
    RunFrames();
  }
  void PressKey(Key key) {
    PointerRouter::PressKey(key);
    RunFrames();
  }
};

TEST_F(UiTextFieldTest, FocusTurnsTextInputOnAndWhatIsTypedShowsAtOnce) {
  TextField& field = AddField({.text = "ab"});
  std::vector<std::string> changes;
  field.Changed.Connect(canvas, [&](const std::string& text) { changes.push_back(text); });
  Type("ignored");
  EXPECT_EQ(field.Text(), "ab");
  EXPECT_FALSE(TextInput::IsOn());

  Tap(kMiddle);
  EXPECT_TRUE(field.IsFocused());
  EXPECT_TRUE(TextInput::IsOn());
  // The first tap selects everything, so typing replaces it.
  EXPECT_EQ(field.SelectionEnd() - field.SelectionStart(), 2);
  Type("pé");
  EXPECT_EQ(field.Text(), "pé");
  // The caret counts characters, not bytes: "é" is two bytes in UTF-8, and Backspace removes it
  // whole.
  EXPECT_EQ(field.Caret(), 2);
  PressKey(Key::Backspace);
  Type("epper");
  EXPECT_EQ(field.Text(), "pepper");
  // One report for each edit; "epper" arrives as one piece of text and so is one change.
  EXPECT_THAT(changes, testing::ElementsAre("pé", "p", "pepper"));

  Tap(kMiddle + Vec2(0, 400));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(TextInput::IsOn());
}

TEST_F(UiTextFieldTest, KindAndLimitDropWhatDoesNotFit) {
  struct Case {
    TextKind kind;
    int limit;
    const char* typed;
    const char* shown;
  };
  // A limit of 0 means none. It counts what is left after filtering, a minus is kept only in
  // front, and only the first decimal separator stays, whether comma or point.
  const Case cases[] = {
      {TextKind::Any, 0, "Hot\tpepper!\n", "Hotpepper!"}, {TextKind::Any, 4, "jalapeño", "jala"},
      {TextKind::Integer, 0, "-1-2.5x", "-125"},          {TextKind::Integer, 3, "12345", "123"},
      {TextKind::Decimal, 0, "-1,5.2,", "-1,52"},         {TextKind::Decimal, 0, "3.1.4", "3.14"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    TextField& field = AddField({.maxLength = test.limit, .kind = test.kind});
    field.Insert(test.typed);
    EXPECT_EQ(field.Text(), test.shown);
    field.SetText(test.typed);
    EXPECT_EQ(field.Text(), test.shown);
    // Destruction waits for the end of a frame, so one is run before the next field takes the same
    // place.
    field.GetNode().Destroy();
    RunFrames();
  }
}

TEST_F(UiTextFieldTest, PasteReplacesTheSelectionThroughTheFilter) {
  TextField& field = AddField({.text = "7", .kind = TextKind::Integer});
  Clipboard::SetText("level 42");
  Tap(kMiddle);
  // The tap selected the "7", so the digits left of the pasted text replace it.
  PressKey(Key::Paste);
  EXPECT_EQ(field.Text(), "42");
  // A minus sign can go only in front, also once erasing has moved what follows it.
  field.Select(1, 1);
  Type("-");
  EXPECT_EQ(field.Text(), "42");
  field.Select(0, 0);
  Type("-");
  EXPECT_EQ(field.Text(), "-42");
}

TEST_F(UiTextFieldTest, TapsPlaceTheCaretAndArrowsAndDeleteEditAtIt) {
  TextField& field = AddField({.text = "pepper"});
  Tap(kMiddle);
  const Rect area = ScreenRect(field.GetNode().Child(2));
  // The first tap gave the focus and selected everything; only this second one places the caret.
  Tap({area.min.x + 2, kMiddle.y});
  EXPECT_EQ(field.Caret(), 0);
  EXPECT_EQ(field.SelectionStart(), field.SelectionEnd());
  Tap({area.max.x - 2, kMiddle.y});
  EXPECT_EQ(field.Caret(), 6);

  // From 6 the caret goes to 4. Delete takes the "e" after it, and Backspace the "p" before it,
  // which leaves "pepr" with the caret at 3.
  PressKey(Key::Left);
  PressKey(Key::Left);
  PressKey(Key::Delete);
  PressKey(Key::Backspace);
  EXPECT_EQ(field.Text(), "pepr");
  EXPECT_EQ(field.Caret(), 3);

  bool submitted = false;
  field.Submitted.Connect(canvas, [&](const std::string&) { submitted = true; });
  PressKey(Key::Enter);
  EXPECT_TRUE(submitted);
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(UiTextFieldTest, ALongTextScrollsToKeepTheCaretInView) {
  TextField& field = AddField();
  Tap(kMiddle);
  // Sixty wide letters do not fit into 600 units, so the text has to shift to show its end.
  Type(std::string(60, 'w'));
  EXPECT_GT(field.Scroll(), 0);
  field.Select(0, 0);
  EXPECT_EQ(field.Scroll(), 0);
}

}  // namespace
}  // namespace zestivo
