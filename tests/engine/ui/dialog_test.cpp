/*
 * Shows modal dialogs and checks that they hold the game clock and take the input until they are
 * answered. Each test opens dialogs through one helper, which collects the answers in a list, so a
 * missing, wrong or repeated answer shows up there. Taps and keys go through the same input path
 * as in the other UI tests.
 */
#include "engine/ui/dialog.h"

#include "engine/core/time.h"
#include "tests/engine/ui/ui_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogTest : public UiTest {
 protected:
  Dialog& Ask(std::string message = "Sure?", bool dismissible = true) {
    Dialog& dialog =
        Dialog::Show({"Title", message, {"No", "Yes"}, [&](int button) { answers.push_back(button); }, dismissible});
    RunSeconds(0.5);
    return dialog;
  }
  // A button without a point to press makes value() throw, so the test fails here instead of
  // tapping somewhere else.
  void TapButton(std::string_view caption) { Tap(Ref(Button::FindPressable(caption))->PressPoint().value()); }

  std::vector<int> answers;
};

TEST_F(DialogTest, HoldsTheGameAndAllInputUntilItIsAnswered) {
  AddNotingButton(AddCanvas(canvas, "Console", 32767), "game").GetNode().SetLocalPosition({0, 800, 0});
  const double before = Time::Now();
  const Ref<Dialog> dialog = Ask("Sure?", false);
  // Lands on the game's button, which is left out of the two pressable ones counted below.
  Tap(kMiddle + Vec2(0, 800));
  PointerRouter::PressKey(Key::Escape);
  RunFrames();
  EXPECT_EQ(Time::Now(), before);
  EXPECT_EQ(Button::AllPressable().size(), 2u);
  EXPECT_THAT(answers, IsEmpty());

  TapButton("Yes");
  // The dialog has its answer already, so this second one must not reach the list.
  dialog->Answer(0);
  Tap(kMiddle + Vec2(0, 800));
  RunSeconds(0.5);
  EXPECT_THAT(answers, ElementsAre(1));
  EXPECT_THAT(events, ElementsAre("game"));
  EXPECT_GT(Time::Now(), before);
  EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, OnlyTheNewestIsDismissedEvenWhileTimeIsFrozen) {
  Time::SetScale(0);
  Dialog& older = Ask();
  Ask();
  PointerRouter::PressKey(Key::Escape);
  RunFrames();
  // Escape reached the newer dialog alone. A tap on the older one's message then changes nothing,
  // while one beside it, in the corner of the screen, dismisses it.
  EXPECT_EQ(Dialog::Top(), &older);

  Tap(ScreenPosition(*older.GetNode().FindDescendant("Message")));
  EXPECT_TRUE(Scene::IsSuspended());
  Tap({10, 10});
  EXPECT_THAT(answers, ElementsAre(Dialog::kDismissed, Dialog::kDismissed));
  EXPECT_FALSE(Scene::IsSuspended());
}

TEST_F(DialogTest, ALongPageFitsTheScreen) {
  std::string page;
  // 150 times 28 characters make 4200, far more than a usual message.
  for (int i = 0; i < 150; ++i) page += "Nothing leaves this device. ";
  Node& message = *Ask(page).GetNode().FindDescendant("Message");

  EXPECT_LE(message.Get<Label>().TextSize().y, LocalRect(message).Size().y + 0.01f);
  EXPECT_LT(ScreenRect(message).max.y, Screen::Height());
  // The page must not push the buttons out of reach.
  TapButton("No");
  EXPECT_THAT(answers, ElementsAre(0));
}

}  // namespace
}  // namespace zestivo
