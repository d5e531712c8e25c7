/*
 * Keeps a strip at the top or bottom of the screen that shows one product card at a time. Show
 * builds a lasting button and the first card. OnUpdate ages the card and, after 20 seconds, has
 * ShowNextProduct put another in its place. Clicks go to the button rather than the card, so their
 * handlers stay connected from card to card.
 */
#include "sdk/backends/house_ads/house_banner.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "sdk/backends/ad_layers.h"
#include "sdk/backends/mediation_service.h"
#include "sdk/core/utilities/screen_size_utils.h"

namespace zestivo::sdk {
namespace {

constexpr float kStripHeight = ScreenSizeUtils::DPToPixels(MediationService::kBannerHeightDp);
constexpr Vec2 kCardSize{1000, kStripHeight - 22};
constexpr float kSecondsPerProduct = 20;
constexpr float kFlipSeconds = 0.25f;
constexpr float kFigureHeight = kStripHeight - 10;

}  // namespace

void HouseBanner::Prepare() { ProductFigure::Prepare(ProductAt(0), kFigureHeight); }

HouseBanner& HouseBanner::Show(const Options& options) {
  Node& root = AddCanvas(Scene::Root(), "HouseBanner", kBannerOrder);
  HouseBanner& banner = root.Add<HouseBanner>();
  const Placement place{.anchor = options.atTop ? Anchor::kTop : Anchor::kBottom,
                        .position = {0, (options.atTop ? -kStripHeight : kStripHeight) / 2},
                        .size = {kCardSize.x, kStripHeight},
                        .clips = true};
  Button& button = AddButton(root, kButton, place);
  // Reads _figure at the time of the click, so the poke reaches the current card's figure.
  button.Clicked.Connect(banner, [&banner] { banner._figure->Poke(); });
  button.Clicked.Connect(banner, options.onClicked);
  banner._button = button.GetNode();
  banner.ShowNextProduct();
  return banner;
}

void HouseBanner::ShowNextProduct() {
  const Product& product = ProductAt(_turn++);
  if (_card) _card->Destroy();
  // Starts with no size; OnUpdate opens it from there.
  _card = AddImage(*_button, "Card", {.size = kCardSize, .scale = 0},
                   {.sprite = Sprite::RoundedBox(28), .tint = product.backdrop.Lighter(0.5f)})
              .GetNode();
  _figure = ProductFigure::Add(*_card, product, {-415, 0}, kFigureHeight);
  AddLabel(*_card, "Name", {.position = {-190, 1}, .size = {330, 80}}, product.name, {.size = 50});
  AddLabel(*_card, "Slogan", {.position = {205, 0}, .size = {400, 80}}, product.slogan,
           {.size = 36, .color = theme::kInk, .outline = 0});
  AddAdMark(*_card, {.anchor = Anchor::kRight, .position = {-48, 0}, .size = {60, 40}});
  _age = 0;
  // _turn has already moved on, so this is the product of the next card, at the height its figure
  // will have.
  ProductFigure::Prepare(ProductAt(_turn), kFigureHeight);
}

void HouseBanner::OnUpdate() {
  _age += std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  if (_age >= kSecondsPerProduct) ShowNextProduct();
  // Counts up from the card's start and down to its end: at age 0.1 and at age 19.9 it is 0.4.
  const float open = std::min(_age, kSecondsPerProduct - _age) / kFlipSeconds;
  _card->SetLocalScale({1, Eased(Ease::OutBack, open), 1});
}

}  // namespace zestivo::sdk
