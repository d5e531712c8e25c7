/*
 * Exercises carrying pieces between places and the board logic behind sorting levels. In the first
 * part the fixture calls the container's pointer handlers itself, with world points projected
 * through the camera; the container moves the held piece, triggers tell it which place it has
 * entered, and places record their occupant. PieceOptions decide whether a place is occupied on
 * entry or at release. The second part checks SortingBoard as plain data, without a scene,
 * together with the search that tests whether boards can be won.
 */
#include <gtest/gtest-spi.h>

#include "engine/physics/colliders.h"
#include "engine/platform/haptics.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/shared/pick_and_place/input_container.h"
#include "game/minigames/shared/pick_and_place/object_to_sort.h"
#include "game/minigames/shared/pick_and_place/sorting_board.h"
#include "tests/game/minigames/shared/sorting_search.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::pick_and_place {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The default options: a piece is seated by hand and occupies a place as soon as it is carried
// into it.
constexpr PieceOptions kAtClaim{};
constexpr PieceOptions kAtRelease{
    .lift = PieceOptions::Lift::SetTo, .liftHeight = 0.45f, .occupyAtClaim = false, .seatOnFirstEntry = true};

/// Places in a row across the ground, under a camera that looks down on them from the front.
class PickAndPlaceTest : public FrameworkTest {
 protected:
  PickAndPlaceTest() {
    Boot();
    RunSeconds(1);
    // Connected after boot, so the list holds just the haptics of the pieces.
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { haptics.push_back(effect.kind); });
  }

  // Has to come before the first Press, MoveTo or Lift, which all go to the container stored here.
  // A second call redirects them to the new one.
  InputContainer& AddInput(PositionSetType type) {
    InputContainer& input = AddInputContainer(root, camera, type);
    _input = input;
    RunFrames();
    return input;
  }

  ObjectPlace& AddPlace(float x) {
    Node& node = root.AddChild("Place", {.position = {x, 0, 0}});
    node.Add<BoxCollider>({.size = {0.7f, 0.3f, 0.7f}, .center = {0, 0.1f, 0}, .trigger = true});
    return node.Add<ObjectPlace>(
        {.anchor = node.AddChild("Anchor"), .highlight = node.AddChild("Highlight", {.active = false})});
  }

  /// Seated in the place, or only standing over it, a little off its middle.
  ObjectToSort& AddPiece(ObjectPlace& place, PieceOptions options = kAtClaim, int kind = 1) {
    // Pieces that seat themselves start a little off the anchor, so that a test can see them being
    // pulled in.
    const Vec3 off = options.seatOnFirstEntry ? Vec3(0.1f, 0.05f, 0.1f) : kZero;
    Node& node = root.AddChild("Piece", {.position = place.GetNode().Position() + off});
    node.Add<BoxCollider>({.size = {0.6f, 0.9f, 0.6f}, .center = {0, 0.5f, 0}, .trigger = true});
    Node& model = node.AddChild("Model");
    auto& piece = node.Add<ObjectToSort>({.model = model, .kind = kind, .options = options});
    if (!options.seatOnFirstEntry) piece.Seat(place);
    RunFrames();
    return piece;
  }

  Vec2 OnScreen(Vec3 world) const { return Vec2(camera.WorldToScreen(world)); }
  // The container's own handlers, as the surface under it calls them.
  void Press(Vec3 world, int finger = 0) {
    // The point is kept for each finger, because Lift has to report where that finger was last.
    _fingers[finger] = OnScreen(world);
    _input->OnPointerDown({.id = finger, .position = _fingers[finger]});
    RunFrames();
  }
  void MoveTo(Vec3 world, int finger = 0) {
    _fingers[finger] = OnScreen(world);
    _input->OnPointerDrag({.id = finger, .position = _fingers[finger]});
    // Three frames let the triggers notice the piece at its new position before a test looks at
    // places or lets go.
    RunFrames(3);
  }
  void Lift(int finger = 0) {
    _input->OnPointerUp({.id = finger, .position = _fingers[finger]});
    RunFrames();
  }
  /// Takes the piece by its middle, carries it over that point and lets go once the place has seen it come.
  void Carry(const ObjectToSort& piece, Vec3 to) {
    // Half a unit above the foot is the centre of the piece's collider.
    Press(piece.GetNode().Position() + Vec3(0, 0.5f, 0));
    MoveTo(to);
    Lift();
  }

  Node& root = Scene::AddNode("Board");
  // The camera is a child of root, so root must be declared before it.
  Camera& camera = art::AddCamera(root, {.from = {0, 8, -6}, .at = {0, 0, 0}, .fieldOfView = 40});
  std::vector<HapticKind> haptics;

 private:
  Ref<InputContainer> _input;
  // There are two slots, so finger numbers in these tests must be 0 or 1.
  std::array<Vec2, 2> _fingers{};
};

TEST_F(PickAndPlaceTest, APieceIsCarriedToAFreePlaceAndSlidesIntoItsMiddle) {
  AddInput(PositionSetType::StaticY);
  ObjectPlace& home = AddPlace(-1.5f);
  ObjectPlace& free = AddPlace(1.5f);
  ObjectToSort& piece = AddPiece(home);
  int releases = 0;
  // Adds one only for the expected place, so a release over another place would leave the sum at
  // zero.
  piece.Released.Connect([&](ObjectPlace& place) { releases += &place == &free; });

  Press(piece.GetNode().Position() + Vec3(0, 0.5f, 0));
  EXPECT_TRUE(piece.IsHeld());
  EXPECT_NEAR(piece.Model().Position().y, 0.2f, 1e-5f);
  // A little off the place's middle on purpose, so that the slide into the anchor after release
  // has a distance to cover.
  MoveTo({1.6f, 0, 0.1f});
  // The claim happens on entry, while the piece is still held: the new place is occupied and the
  // old one is free before the finger goes up.
  EXPECT_EQ(piece.Place(), &free);
  EXPECT_EQ(free.Occupant.Get(), &piece);
  EXPECT_FALSE(home.Occupant);
  RunSeconds(0.3);  // The haptic of the pick has ended, so the drop's own is not lost.
  Lift();
  RunSeconds(0.4);
  EXPECT_THAT(piece.GetNode().Position(), IsNear(free.Anchor().Position(), 1e-4f));
  EXPECT_NEAR(piece.Model().Position().y, 0, 1e-5f);
  EXPECT_EQ(releases, 1);
  EXPECT_THAT(haptics, ElementsAre(HapticKind::Selection, HapticKind::MediumImpact));
}

TEST_F(PickAndPlaceTest, LetGoOverAnOccupiedPlaceOrNowhereItSlidesBackToThePlaceItClaims) {
  AddInput(PositionSetType::StaticY);
  ObjectPlace& home = AddPlace(-1.5f);
  ObjectPlace& taken = AddPlace(1.5f);
  ObjectToSort& piece = AddPiece(home);
  ObjectToSort& other = AddPiece(taken);
  // The first point is the place held by the other piece, the second is bare ground. In both cases
  // the piece returns home and both occupants stay as they were.
  for (const Vec3& to : {Vec3(1.5f, 0, 0), Vec3(0, 0, 1)}) {
    Carry(piece, to);
    RunSeconds(0.4);
    EXPECT_THAT(piece.GetNode().Position(), IsNear(home.Anchor().Position(), 1e-4f));
    EXPECT_EQ(home.Occupant.Get(), &piece);
    EXPECT_EQ(taken.Occupant.Get(), &other);
  }
}

TEST_F(PickAndPlaceTest, NothingIsTakenUpByAPressOnEmptySpaceOrOnAPieceThatRefuses) {
  AddInput(PositionSetType::StaticY);
  ObjectPlace& home = AddPlace(-1.5f);
  AddPlace(1.5f);
  ObjectToSort& piece = AddPiece(home);
  piece.IsInteractable = false;
  // The first press hits nothing and the second hits a piece that is not interactable. The drag
  // that follows must not carry it either way, and no haptic may tell of a pick.
  for (const Vec3& at : {Vec3(0, 0, 2), piece.GetNode().Position() + Vec3(0, 0.5f, 0)}) {
    Press(at);
    MoveTo({1.5f, 0, 0});
    Lift();
    RunSeconds(0.4);
    EXPECT_THAT(piece.GetNode().Position(), IsNear(home.Anchor().Position(), 1e-4f));
    EXPECT_EQ(piece.Place(), &home);
  }
  EXPECT_THAT(haptics, IsEmpty());
}

// On the ground plane the piece's foot comes under the finger at once; on the upright plane through it, it keeps
// the offset at which it was taken.
TEST_F(PickAndPlaceTest, EachDragModeMovesThePieceOnItsOwnPlane) {
  struct Case {
    PositionSetType type;
    Vec3 expected;
  };
  const Vec3 target{0.8f, 0, 1.2f};
  for (const auto& [type, expected] : {Case{PositionSetType::StaticY, target}, Case{PositionSetType::Free, {}}}) {
    SCOPED_TRACE(static_cast<int>(type));
    InputContainer& input = AddInput(type);
    ObjectPlace& home = AddPlace(-1.5f);
    ObjectToSort& piece = AddPiece(home);
    const Vec3 grip = piece.GetNode().Position() + Vec3(0, 0.5f, 0);
    Press(grip);
    MoveTo(target);
    const Vec3 moved = piece.GetNode().Position();
    if (type == PositionSetType::StaticY) {
      EXPECT_THAT(moved, IsNear(expected, 1e-3f));
    } else {
      // It stays on the plane that faces the camera, and as far from the finger on the screen as it was taken.
      EXPECT_NEAR(glm::dot(moved - home.Anchor().Position(), camera.GetNode().Forward()), 0, 1e-4f);
      EXPECT_THAT(OnScreen(moved) - OnScreen(target), IsNear(OnScreen(home.Anchor().Position()) - OnScreen(grip), 12));
    }
    Lift();
    // Each mode gets a fresh container, place and piece. The frame afterwards lets the old ones go
    // before the next are added at the same spot.
    input.GetNode().Destroy();
    home.GetNode().Destroy();
    piece.GetNode().Destroy();
    RunFrames();
  }
}

TEST_F(PickAndPlaceTest, StaticZKeepsThePieceInItsUprightPlane) {
  // From this position the camera looks straight along z, so the finger's ray over (1, 2, 0) meets
  // the upright plane through the piece at that very point.
  camera.GetNode().SetPosition({0, 1, -8});
  camera.GetNode().LookAt({0, 1, 0});
  AddInput(PositionSetType::StaticZ);
  ObjectPlace& home = AddPlace(-1.5f);
  ObjectToSort& piece = AddPiece(home);
  Press(piece.GetNode().Position() + Vec3(0, 0.5f, 0));
  MoveTo({1, 2, 0});
  EXPECT_THAT(piece.GetNode().Position(), IsNear(Vec3(1, 2, 0), 1e-3f));
}

// A second finger must not take the piece again: it used to lift the model once more and drop the piece wherever
// the first finger was.
TEST_F(PickAndPlaceTest, WhileOneFingerHoldsAPieceOtherFingersChangeNothing) {
  InputContainer& input = AddInput(PositionSetType::StaticY);
  ObjectPlace& home = AddPlace(-1.5f);
  ObjectPlace& other = AddPlace(0);
  ObjectPlace& far = AddPlace(1.5f);
  ObjectToSort& piece = AddPiece(home);
  ObjectToSort& second = AddPiece(other);
  const Vec3 grip = piece.GetNode().Position() + Vec3(0, 0.5f, 0);

  Press(grip);
  // The second finger tries the held piece first and then a free one, and for both goes through a
  // whole press, move and lift.
  for (const Vec3& at : {grip, second.GetNode().Position() + Vec3(0, 0.5f, 0)}) {
    Press(at, 1);
    MoveTo({0, 0, 2}, 1);
    Lift(1);
  }
  EXPECT_EQ(input.Held(), &piece);
  EXPECT_TRUE(piece.IsHeld());
  EXPECT_FALSE(second.IsHeld());
  // The gap between model and node is still a single lift of 0.2; a second pick would have made it
  // 0.4.
  EXPECT_NEAR(piece.Model().Position().y - piece.GetNode().Position().y, 0.2f, 1e-5f);
  EXPECT_THAT(second.GetNode().Position(), IsNear(other.Anchor().Position(), 1e-4f));

  MoveTo(far.GetNode().Position());
  // Gives the pick's haptic time to end, since one that comes too soon after it would be lost and
  // the list below would be short.
  RunSeconds(0.3);
  Lift();
  RunSeconds(0.4);
  EXPECT_THAT(piece.GetNode().Position(), IsNear(far.Anchor().Position(), 1e-4f));
  EXPECT_NEAR(piece.Model().Position().y, 0, 1e-5f);
  EXPECT_THAT(haptics, ElementsAre(HapticKind::Selection, HapticKind::MediumImpact));
}

TEST_F(PickAndPlaceTest, WithOccupancyAtReleaseAPieceSeatsItselfThenClaimsOnlyWhileHeld) {
  AddInput(PositionSetType::StaticY);
  ObjectPlace& home = AddPlace(-1.5f);
  ObjectPlace& free = AddPlace(1.5f);
  ObjectToSort& piece = AddPiece(home, kAtRelease);
  RunFrames();
  // The piece was placed off the middle and Seat was not called, so it has found its place by
  // entering the trigger.
  EXPECT_EQ(piece.Place(), &home);
  EXPECT_EQ(home.Occupant.Get(), &piece);
  EXPECT_THAT(piece.GetNode().Position(), IsNear(home.Anchor().Position(), 1e-5f));

  std::vector<ObjectPlace*> left;
  piece.LeftFreePlace.Connect([&left](ObjectPlace& place) { left.push_back(&place); });
  Press(piece.GetNode().Position() + Vec3(0, 0.5f, 0));
  EXPECT_THAT(piece.Model().LocalPosition(), IsNear(Vec3(0, 0.45f, 0), 1e-5f));
  MoveTo(free.GetNode().Position());
  // In this mode entry changes the piece's own Place, while the place stays without an occupant
  // until release.
  EXPECT_EQ(piece.Place(), &free);
  EXPECT_FALSE(free.Occupant);
  EXPECT_FALSE(home.Occupant);
  MoveTo({0, 0, 1});
  // Moving off the claimed place reports it once. Leaving home at the start of the carry is not in
  // the list.
  EXPECT_THAT(left, ElementsAre(&free));
  Lift();
  // The finger is over bare ground by now, so the piece goes to the place it claimed last and
  // occupies it at this moment.
  EXPECT_EQ(free.Occupant.Get(), &piece);
  RunSeconds(0.4);
  EXPECT_THAT(piece.GetNode().Position(), IsNear(free.Anchor().Position(), 1e-4f));
  EXPECT_THAT(piece.Model().LocalPosition(), IsNear(kZero, 1e-5f));
}

TEST_F(PickAndPlaceTest, WhileTheContainerIsOffNothingIsTakenUp) {
  InputContainer& input = AddInput(PositionSetType::StaticY);
  ObjectToSort& piece = AddPiece(AddPlace(-1.5f));
  // The handlers are still called directly, so the refusal must come from the container itself and
  // not from a surface that stopped sending.
  input.Enabled = false;
  Press(piece.GetNode().Position() + Vec3(0, 0.5f, 0));
  EXPECT_FALSE(piece.IsHeld());
  EXPECT_EQ(input.Held(), nullptr);
}

SortingBoard Board(std::vector<int> pieces, bool locks, int groupSize = 3) {
  return {.groupSize = groupSize, .pieces = std::move(pieces), .locksGroups = locks};
}

TEST(SortingBoardTest, AGroupIsCompleteEmptyOrFullOfOneKindAndOnlyAFullOneLocks) {
  // Zero marks an empty cell. In threes the groups are 1 1 1, full and locked; 2 2 0, unfinished;
  // 0 0 0, complete without being filled; and 1 1 2, full but mixed.
  const SortingBoard board = Board({1, 1, 1, 2, 2, 0, 0, 0, 0, 1, 1, 2}, true);
  EXPECT_TRUE(board.IsComplete(0) && board.IsFilled(0));
  EXPECT_FALSE(board.IsComplete(1));
  EXPECT_TRUE(board.IsComplete(2) && !board.IsFilled(2));
  EXPECT_FALSE(board.IsComplete(3));
  // The three moves show the rules in turn: a locked group gives up no piece, an empty cell
  // accepts one, and an occupied cell refuses it.
  EXPECT_FALSE(board.CanMove(0, 6));
  EXPECT_TRUE(board.CanMove(3, 6));
  EXPECT_FALSE(board.CanMove(3, 4));
  EXPECT_FALSE(Board(board.pieces, false).IsLocked(0));
}

TEST(SortingBoardTest, TheSolutionWinsFromMixedBoardsAndGivesUpOnKindsThatCannotFillGroups) {
  for (const SortingBoard& board :
       {Board({1, 2, 1, 2, 1, 2, 0, 0, 0}, true), Board({2, 1, 0, 0, 1, 2, 2, 1, 0, 2, 1, 0}, false, 4),
        Board({1, 1, 2, 1, 2, 0, 2, 0, 0}, true)}) {
    // The moves are replayed on a copy, and each has to be legal at its turn, so a solution with
    // the right end but a forbidden step would fail.
    SortingBoard played = board;
    for (const auto& [from, to] : board.Solution()) {
      ASSERT_TRUE(played.CanMove(from, to));
      played.Move(from, to);
    }
    EXPECT_TRUE(played.IsWon());
  }
  // Two pieces of one kind and one of another cannot fill groups of three, so the answer is an
  // empty list of moves.
  EXPECT_THAT(Board({1, 1, 2, 0, 0, 0}, true).Solution(), IsEmpty());
}

// The search that the levels' tests rely on must notice a board that cannot be won.
TEST(SortingBoardTest, TheSearchOverReachableStatesFindsADeadEnd) {
  // The single 2 can never fill a group of three. The macro passes only if the search reports
  // exactly one failure with this text, and the board is built inside it because its statement
  // cannot use local variables.
  EXPECT_NONFATAL_FAILURE(ExpectSortableFromEveryReachableState(Board({1, 1, 2, 1, 0, 0}, true)), "No way to the win");
  // Two of each kind fill groups of two, so no failure is expected here. The lower bound on the
  // result keeps a search that stops at once from passing.
  EXPECT_GT(ExpectSortableFromEveryReachableState(Board({1, 2, 2, 1, 0, 0}, true, 2)), 5u);
}

}  // namespace
}  // namespace zestivo::pick_and_place
