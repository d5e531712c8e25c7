/*
 * Measures the screen boxes of the HUD's parts on several window shapes, and checks that no two
 * overlap and that the bubbles' area keeps clear of the still ones and the gain text. StillParts
 * measures what does not move, and Sweep follows the rest through their animations, joining the
 * boxes of the frames. The test refers to some parts by index, so the order in which they are
 * added matters.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/framework/config/level_ids.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/ui/rewards/keys/key_slot_rect_3d_overlay_ui_element.h"
#include "game/ui/rewards/keys/key_slots_rect_3d_overlay_ui.h"
#include "tests/game/ui/screens/screens_test.h"

namespace zestivo {
namespace {

struct Part {
  std::string name;
  Rect box;
};

// Inside out, so that joining it with a real box gives that box. IsEmpty recognises it, along with
// boxes of no width or height.
Rect Empty() { return {Vec2(kInfinity), Vec2(-kInfinity)}; }
bool IsEmpty(const Rect& box) { return box.min.x >= box.max.x || box.min.y >= box.max.y; }
void Include(Rect& box, const Rect& more) {
  // A container of no size at 0 would otherwise stretch a box from 100 to 200 into one from 0 to
  // 200.
  if (IsEmpty(more)) return;
  box = {glm::min(box.min, more.min), glm::max(box.max, more.max)};
}
bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict: boxes that share just an edge, such as 0 to 100 and 100 to 200, do
  // not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Of everything drawn in the tree: a button's lip and face, a pill's coin.
Rect TreeBox(Node& node) {
  Rect box = Empty();
  if (!node.IsActive()) return box;
  Include(box, ScreenRect(node));
  for (int i = 0; i < node.ChildCount(); ++i) Include(box, TreeBox(node.Child(i)));
  return box;
}

/// Of the letters themselves, which are centred on the label's pivot.
Rect TextBox(Node& node) {
  const Vec2 half = node.Get<Label>().TextSize() / 2.0f;
  // The two corners may change places on the way to the screen, so they are sorted again.
  const Vec2 a = LocalToScreen(node, -half), b = LocalToScreen(node, half);
  return {glm::min(a, b), glm::max(a, b)};
}

/// Whichever word the HUD picks, as though it were its longest.
Rect WordBox(Node& node) {
  Label& label = node.Get<Label>();
  const std::string picked = label.Text();
  // No frame runs before the picked word is put back, so the animation goes on with it.
  label.SetText("Delicious!");
  const Rect box = TextBox(node);
  label.SetText(picked);
  return box;
}

/// The HUD's parts, with the room that each takes at its largest, on every shape of screen that the game takes.
class HudLayoutTest : public ScreensTest {
 protected:
  void SetUp() override {
    StartGame();
    keySlots = Scene::Root().FindInTree<KeySlotsRect3DOverlayUI>();
    keySlots->Open();
  }

  // The screen's size outlives a test, so it is put back for the next one.
  void TearDown() override { Screen::FitTo(1080, 1920); }

  using Measure = Rect (*)(Node&);

  /// Runs the frames of an animation and gathers where each node went.
  std::vector<Rect> Sweep(const std::vector<std::pair<Node*, Measure>>& nodes, double seconds) {
    std::vector<Rect> boxes(nodes.size(), Empty());
    for (double t = 0; t < seconds; t += frameSeconds) {
      RunFrames();
      for (size_t i = 0; i < nodes.size(); ++i) {
        // A node that does not appear in this time keeps its empty box, which the test then
        // reports by name.
        if (nodes[i].first->IsActiveInScene()) Include(boxes[i], nodes[i].second(*nodes[i].first));
      }
    }
    return boxes;
  }
  static Node* WordOf(std::string_view name) { return Named(name).FindDescendant("Text"); }

  static Camera& OverlayCamera() {
    return *Scene::Root().FindInTree<Floating3DItemOverlayUIsHandler>()->GetNode().FindInTree<Camera>();
  }
  static Vec2 OnScreen(Vec3 overlayPoint) { return OverlayCamera().WorldToScreen(overlayPoint); }

  std::vector<Part> StillParts() {
    // The order is relied on later: buttons at 0 to 2, level at 3, money at 4, key slots at 5 to 7
    // and description at 8.
    std::vector<Part> parts;
    for (const char* button : {"RestartButton", "SettingsButton", "VibrateButton"}) {
      parts.push_back({button, TreeBox(Named(button))});
    }
    Named("LevelText").Get<Label>().SetText("Level 888");
    parts.push_back({"level", TextBox(Named("LevelText"))});
    parts.push_back({"money", TreeBox(Named("Pill"))});

    using Viewport = Floating3DItemOverlayUIsHandler;
    // Pixels to one unit of the overlay's world. If 10 units span 540 pixels, this is 54, and a
    // slot 2 units wide reaches 54 pixels to either side of its middle.
    const float unitsPerWorld = Screen::Width() / (Viewport::ViewportBottomRight.x - Viewport::ViewportTopLeft.x);
    for (const KeySlotRect3DOverlayUIElement* slot :
         keySlots->GetNode().FindAllInTree<KeySlotRect3DOverlayUIElement>()) {
      const Vec2 middle = OnScreen(slot->GetNode().Position());
      const Vec2 half = slot->RectTransform.size * unitsPerWorld / 2.0f;
      parts.push_back({"key slot", {middle - half, middle + half}});
    }

    // The widest of the games' descriptions.
    Label& description = Named("Description").Get<Label>();
    Rect descriptions = Empty();
    for (int kind = 0; kind <= static_cast<int>(MiniGameTypes::MagicPepper); ++kind) {
      description.SetText(GameConfig::GetMiniGameDescription(GameTypeOf(LevelIdOf(MiniGameTypes{kind}, 0))));
      Include(descriptions, TextBox(description.GetNode()));
    }
    parts.push_back({"description", descriptions});
    return parts;
  }

  Ref<KeySlotsRect3DOverlayUI> keySlots;
};

TEST_F(HudLayoutTest, NoPartCoversAnotherAndBubblesGlideBelowThemAllOnEveryShapeOfScreen) {
  // The first size returns at the end, to check that the layout recovers from the extreme ones.
  for (const Vec2& window : {Vec2{540, 960}, Vec2{360, 840}, Vec2{300, 1900}, Vec2{540, 960}}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    Screen::FitTo(window.x, window.y);
    RunFrames(2);

    std::vector<Part> parts = StillParts();
    const size_t still = parts.size();
    Game().GainScore(1200, FeedbackType::SmallAndLargeFeedback);
    const std::vector<Rect> gain = Sweep({{&Named("GainedText"), TextBox}, {WordOf("Praise"), WordBox}}, 2.5);
    Game().GainScore(-20, FeedbackType::LargeFeedback);
    const std::vector<Rect> loss = Sweep({{&Named("LostText"), TextBox}, {WordOf("Pity"), WordBox}}, 2.5);
    GameManager::UIManager().ShowFeedBackText("No video available!");
    const Rect notice = Sweep({{Named("FeedbackLine").FindDescendant("Plate"), TreeBox}}, 2.2)[0];
    // Each pair replaces the other, in the same place.
    parts.push_back({"gain", gain[0]});
    Include(parts.back().box, loss[0]);
    parts.push_back({"praise", gain[1]});
    Include(parts.back().box, loss[1]);
    parts.push_back({"notice", notice});

    // An empty box overlaps nothing, so it would pass the check below unnoticed.
    for (const Part& part : parts) EXPECT_FALSE(IsEmpty(part.box)) << part.name;
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(Overlap(parts[i].box, parts[j].box)) << parts[i].name << " and " << parts[j].name;
      }
    }

    using Viewport = Floating3DItemOverlayUIsHandler;
    const Vec2 corner = OnScreen(Viewport::PlayAreaTopLeft), otherCorner = OnScreen(Viewport::PlayAreaBottomRight);
    const Rect bubbles{glm::min(corner, otherCorner), glm::max(corner, otherCorner)};
    // The bound takes in one part beyond the still ones, the gain text. Praise and notice come
    // after it and are not held to this.
    for (size_t i = 0; i <= still; ++i) EXPECT_FALSE(Overlap(bubbles, parts[i].box)) << parts[i].name;

    // The key slots hang under the money, wherever the top of the screen is.
    const Rect& money = parts[4].box;
    for (size_t i = 5; i < 8; ++i) {
      // With the money's lower edge at 800, a slot's top must lie above 680.
      EXPECT_LT(money.min.y - parts[i].box.max.y, 120);
      EXPECT_GT(parts[i].box.min.x, money.min.x - 60);
    }
  }
}

}  // namespace
}  // namespace zestivo
