#include "game/art/widgets/widgets.h"
#include "game/ui/screens/in_game_controller.h"
#include "game/ui/screens/views/views.h"
#include "game/ui/screens/zvo_open_level.h"
#include "game/ui/screens/zvo_resource.h"

namespace zestivo {
namespace {

// Two small cards of dark glass, one at each edge, below the gauges that some games hang under the HUD's band: the
// sides of a level are scenery.
constexpr float kFromTop = hud::kDepth + 120;
constexpr float kFromEdge = 18;
constexpr float kPadding = 14;
constexpr float kSpacing = 10;
constexpr float kRowHeight = 92;
constexpr float kFieldWidth = 124;
constexpr float kButtonWidth = 96;
constexpr float kInnerWidth = kFieldWidth + kSpacing + kButtonWidth;
constexpr float kSlideIn = 70;

/// A card at a top corner of the area below the HUD, hidden. It slides in from its edge whenever it is shown, and a
/// finger that misses its buttons does not reach the level.
/// `side` is -1 at the left edge and 1 at the right. Returns the card and the column that the rows go in.
std::pair<Node&, Node&> AddCard(Node& parent, std::string name, float side, std::string caption) {
  const Anchor corner = side < 0 ? Anchor::kTopLeft : Anchor::kTopRight;
  const Vec2 pivot{side < 0 ? 0.0f : 1.0f, 1};
  Node& card = AddWidget(parent, std::move(name),
                         {.anchor = corner, .position = {-side * kFromEdge, -kFromTop}, .active = false});
  Node& glass =
      art::AddPlate(card, "Glass",
                    {.anchor = corner, .size = {kInnerWidth + 2 * kPadding, 0}, .pivot = pivot, .touchable = true}, 34,
                    art::kOutline.WithAlpha(0.62f))
          .GetNode();
  glass.Add<LinearLayout>({.spacing = kSpacing, .padding = Padding::All(kPadding)});
  art::AddTitle(glass, "Caption", {.size = {0, 50}}, std::move(caption), 40);
  AddUnscaledAnimator(glass).AddState("SlideIn",
                                      Clip(0.3f)
                                          .Position(glass, {{0, {side * kSlideIn, 0, 0}}, {0.3f, kZero, Ease::OutBack}})
                                          .Float(art::OpacityOf(glass.Add<Fader>()), {{0, 0}, {0.12f, 1}}));
  return {card, glass};
}

Node& AddRow(Node& column) {
  return AddLinearLayout(column, "Row", {.size = {0, kRowHeight}},
                         {.axis = Axis::Horizontal, .spacing = kSpacing, .fit = false})
      .GetNode();
}

/// A whole number, as long as the largest there is and its sign.
TextField& AddNumberField(Node& row, std::string name, std::string placeholder) {
  TextField& field = AddTextField(row, std::move(name), {.size = {kFieldWidth, kRowHeight}},
                                  {.placeholder = std::move(placeholder),
                                   .style = {.size = 52,
                                             .color = theme::kInk,
                                             .outline = 0,
                                             .weight = 0.04f,
                                             .align = Align::Left,
                                             .shrinkToFit = false},
                                   .maxLength = 11,
                                   .kind = TextKind::Integer});
  field.GetNode().Add<LayoutFill>();
  return field;
}

Button& AddRowButton(Node& row, std::string name, float width, std::string_view icon, art::ButtonColors colors) {
  return art::AddIconButton(row, std::move(name), {.size = {width, kRowHeight}}, icon, colors);
}

Ref<LevelOpenHelper> AddLevelJump(Node& panels) {
  auto [card, column] = AddCard(panels, "LevelJump", -1, "Level");
  Node& typed = AddRow(column);
  TextField& level = AddNumberField(typed, "LevelInput", "#");
  Button& set = AddRowButton(typed, "SetLevelButton", kButtonWidth, "tick", art::kGreenButton);
  Node& steps = AddRow(column);
  const float stepWidth = (kInnerWidth - kSpacing) / 2;
  Button& last = AddRowButton(steps, "LastLevelButton", stepWidth, "skip_last", art::kBlueButton);
  Button& next = AddRowButton(steps, "NextLevelButton", stepWidth, "skip_next", art::kBlueButton);
  return panels.Add<ZVO_OpenLevel>(
      {.ButtonContainer = card, .BtnLastLevel = last, .BtnNextLevel = next, .BtnSetLevel = set, .InputLevel = level});
}

Ref<ResourceHelp> AddResources(Node& panels) {
  auto [card, column] = AddCard(panels, "Resources", 1, "Resources");
  Node& coins = AddRow(column);
  TextField& coinAmount = AddNumberField(coins, "CoinInput", "0");
  Button& getCoins = AddRowButton(coins, "GetCoinButton", kButtonWidth, "coin", art::kGreenButton);
  Node& stars = AddRow(column);
  TextField& starAmount = AddNumberField(stars, "StarInput", "0");
  Button& getStars = AddRowButton(stars, "GetStarButton", kButtonWidth, "star", art::kGreenButton);
  return panels.Add<ZVO_Resource>({.ButtonContainer = card,
                                   .BtnGetCoin = getCoins,
                                   .BtnGetStar = getStars,
                                   .InputCoinAmount = coinAmount,
                                   .InputStarAmount = starAmount});
}

}  // namespace

void AddLevelJumpPanels(Node& parent) {
  Node& panels = AddWidget(parent, "LevelJumpPanels", {.anchor = Anchor::kFill});
  panels.Add<InGame_Controller>({.levelOpenHelper = AddLevelJump(panels), .resourceHelper = AddResources(panels)});
}

}  // namespace zestivo
