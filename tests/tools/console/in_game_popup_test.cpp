/*
 * Opens popups through the static InGamePopups and operates them with simulated touches, so
 * layout, stacking and button routing are tested together. ShowPopup appends to OpenPopups, which
 * makes the last element the topmost popup. A tap finds a pressable button by its caption, and the
 * button's action runs before the popup closes. What a player could press at a given moment is
 * read from PressableCaptions.
 */
#include "tools/console/popups/in_game_popups.h"

#include "tests/tools/console/pointer_test.h"

namespace zestivo::console {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class InGamePopupTest : public PointerTest {
 protected:
  /// Shows a popup and lets it spring in.
  void Show(const std::string& title, const InGamePopup::ButtonInfo& closeButton = {},
            const std::vector<InGamePopup::ButtonInfo>& buttons = {}) {
    InGamePopups::ShowPopup({title}, {"Some text"}, closeButton, buttons);
    RunSeconds(0.5);
  }
  // Needs at least one open popup, since back() on an empty vector is undefined.
  static std::string TopTitle() { return InGamePopups::OpenPopups().back()->Parts()._titleText->Text(); }

  std::vector<std::string> clicks;
};

TEST_F(InGamePopupTest, ADefaultCloseButtonShowsOkAndCloses) {
  Show("Hello");
  ASSERT_THAT(InGamePopups::OpenPopups(), SizeIs(1));
  EXPECT_EQ(TopTitle(), "Hello");
  EXPECT_EQ(InGamePopups::OpenPopups()[0]->Parts()._contentText->Text(), "Some text");
  EXPECT_THAT(PressableCaptions(), ElementsAre("OK"));
  Tap("OK");
  RunFrames();
  EXPECT_THAT(InGamePopups::OpenPopups(), IsEmpty());
  EXPECT_THAT(PressableCaptions(), IsEmpty());
}

// The close button comes last, and runs its own action before it closes the popup whatever its flag says.
TEST_F(InGamePopupTest, ButtonsComeInTheirOrderAndEachRunsItsActionFirst) {
  // Copies the word into the returned action, which runs only when its button is tapped, long
  // after this call has ended.
  const auto note = [this](std::string what) { return [this, what] { clicks.push_back(what); }; };
  // "Keep" has no close flag and leaves the popup open. "Done" has none either, but closes it
  // because it is the close button.
  Show("Choices", {"Done", note("done")}, {{"Keep", note("keep")}, {"Leave", note("leave"), nullptr, true}});
  EXPECT_THAT(PressableCaptions(), ElementsAre("Keep", "Leave", "Done"));

  Tap("Keep");
  EXPECT_THAT(clicks, ElementsAre("keep"));
  EXPECT_THAT(InGamePopups::OpenPopups(), SizeIs(1));

  Tap("Done");
  EXPECT_THAT(clicks, ElementsAre("keep", "done"));
  EXPECT_THAT(InGamePopups::OpenPopups(), IsEmpty());
}

TEST_F(InGamePopupTest, NextLeavesOnlyTheNewPopup) {
  // The action opens "Second" while "First" is still there, and the flag then closes "First". The
  // button must close its own popup and not the topmost one, or the new popup would go instead.
  Show("First", {}, {{"Next", [] { InGamePopups::ShowPopup({"Second"}, {"More text"}); }, nullptr, true}});
  Tap("Next");
  RunSeconds(0.5);
  ASSERT_THAT(InGamePopups::OpenPopups(), SizeIs(1));
  EXPECT_EQ(TopTitle(), "Second");
  EXPECT_THAT(PressableCaptions(), ElementsAre("OK"));
}

// Several popups can be open; the newest is on top and takes the touches.
TEST_F(InGamePopupTest, EachCallMakesAnIndependentPopup) {
  Show("Older");
  Show("Newer", {"Shut", nullptr});
  ASSERT_THAT(InGamePopups::OpenPopups(), SizeIs(2));
  // The older popup's OK button still exists, but it is covered and so does not count as
  // pressable.
  EXPECT_THAT(PressableCaptions(), ElementsAre("Shut"));
  Tap("Shut");
  RunFrames();
  ASSERT_THAT(InGamePopups::OpenPopups(), SizeIs(1));
  EXPECT_EQ(TopTitle(), "Older");
}

TEST_F(InGamePopupTest, TheWindowIsAsTallAsItsText) {
  // Runs frames before measuring so that the layout can take in the text, then closes the popup so
  // that the next measurement starts without it.
  const auto height = [this](const std::string& text, const InGamePopup::TextStyling& styling) {
    InGamePopups::ShowPopup({"Title"}, {text, styling});
    RunFrames();
    InGamePopup& popup = *InGamePopups::OpenPopups().back();
    const float windowHeight = LocalRect(popup.Parts()._popupWindowRT->GetNode()).Size().y;
    popup.Close();
    RunFrames();
    return windowHeight;
  };
  const auto wrapped = [](Label& text) { text.Style.wrap = true; };
  const std::string sentence = "A line of text that is far too long to stand on a single line of the window";
  const float oneLine = height("Short", {});
  EXPECT_GT(height("Two\nlines", {}), oneLine);
  // Unwrapped, the long sentence stays on one line; wrapped, it needs several, so the window must
  // grow.
  EXPECT_GT(height(sentence, wrapped), height(sentence, {}));
  // A text taller than the screen leaves the window at its tallest, within the screen.
  EXPECT_LT(height(std::string(200, '\n'), {}), 1920);
}

TEST_F(InGamePopupTest, OnlyATemplateSetWithTheFlagBecomesTheCurrentOne) {
  // A null template is refused with a log message even when the flag is set.
  InGamePopups::SetPopupTemplate(nullptr, true);
  EXPECT_TRUE(WasLogged("Popup Template is NULL!"));
  bool built = false;
  // Builds the same popup as the shipped template and also notes that it was asked to, which is
  // how the test tells which of the two was used.
  const Template<InGamePopup> other{"Other", [&built](Node& root) -> InGamePopup& {
                                      built = true;
                                      return InGamePopupTemplate().build(root);
                                    }};
  // Without the flag the current template stays, so the next popup must not touch this builder.
  InGamePopups::SetPopupTemplate(&other);
  Show("Shipped");
  EXPECT_FALSE(built);
  InGamePopups::SetPopupTemplate(&other, true);
  Show("Other");
  EXPECT_TRUE(built);
  EXPECT_THAT(InGamePopups::OpenPopups(), SizeIs(2));
}

}  // namespace
}  // namespace zestivo::console
