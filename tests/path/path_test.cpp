/*
 * Checks how a path turns nodes into evenly spaced points with up directions, how followers and an
 * aim move along those points, and how track builders list their pieces. Scenes are written as
 * JSON and loaded, then the tests advance the engine by frames with Step or by seconds with Wait
 * and compare positions and counted events. LoadNodes builds the points at once; LoadTrack does
 * not, so tests that look at nodes call CreatePath themselves. Trigger flags, speeds and looping
 * are set after loading and before the follower is started.
 */
#include "path/nodes/path.h"

#include "path/builders/block_section.h"
#include "path/builders/track_builders.h"
#include "path/followers/complex_path_follower.h"
#include "path/followers/player_aim.h"
#include "path/followers/simple_path_follower.h"
#include "path/path_types.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel::PathCreator {
namespace {

using namespace Runner;
using testing::ElementsAre;
using testing::HasSubstr;

class PathTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterPathTypes(types); }

  /// One block with these nodes, and one more object.
  void LoadNodes(std::string_view nodes, std::string_view other = "{}") {
    // Doubled braces are literal braces to fmt. The two single pairs take the node list, inside
    // the one block, and the extra top-level object.
    LoadObjects(fmt::format(
        R"([{{"name": "Track", "Path": {{}}, "children": [{{"Block": {{}}, "children": [{}]}}]}}, {}])",
        nodes, other));
    path = Find<Path>();
    path->CreatePath();
  }

  /// Two blocks along z, with a node every ten units, and a walker that carries an aim. The last node is
  /// plain.
  void LoadTrack() {
    // The expected positions and angles in the follower and aim tests follow from these places:
    // nodes at z = 0, 10, 20 and 30, and a target ten units to the side of C.
    LoadObjects(R"([
      {"name": "Track", "Path": {}, "children": [
        {"name": "First", "Block": {}, "children": [
          {"name": "A", "NodeComplex": {}}, {"name": "B", "position": [0, 0, 10], "NodeComplex": {}}]},
        {"name": "Second", "Block": {}, "children": [
          {"name": "C", "position": [0, 0, 20], "NodeComplex": {}}, {"name": "D", "position": [0, 0, 30], "NodeBase": {}},
          {"position": [10, 0, 20], "Target": {}}]}]},
      {"name": "Walker", "ComplexPathFollower": {"path": "Track"}, "children": [{"name": "Gun", "PlayerAim": {}}]}])");
    path = Find<Path>();
    follower = Find<ComplexPathFollower>();
    walker = follower->transform();
    follower->OnEndReached().Add(follower, [this] { ++ends; });
    // The active node is read while the event is delivered, so an entry shows how early the block
    // was announced: "Second at B" means that the follower was still on the last node of First.
    follower->onApproachingBlock.Add(follower, [this](Ref<Block> block) {
      announced.push_back(block->Name() + " at " + follower->ActiveNodeComplex()->Name());
    });
  }

  Ref<Path> path;
  Ref<ComplexPathFollower> follower;
  Ref<Transform> walker;
  // LoadTrack resets neither this count nor announced, so both add up in a test that loads the
  // track more than once.
  int ends = 0;
  std::vector<std::string> announced;  ///< Each block as the walker's follower announces it, and where.
};

TEST_F(PathTest, PointsAreEvenlySpacedAndStopShortOfTheLastNode) {
  // Two nodes share z = 2, so one stretch has no length and must not disturb the spacing.
  LoadNodes(R"({"NodeBase": {}, "repeat": {"each": [[0, 0, 0], [0, 0, 2], [0, 0, 2], [0, 0, 22]]}})");
  const std::vector<Vector3>& points = path->Positions();
  ASSERT_GT(points.size(), 20);
  // The numbers fit ten samples for each of the three stretches: the last sample lies nine tenths
  // of the way from 2 to 22, at z = 20, and that length shared among 30 samples gives the step.
  // The gap before the last point is not checked.
  for (size_t i = 1; i + 1 < points.size(); ++i) EXPECT_NEAR(points[i].z - points[i - 1].z, 20.f / 30, 1e-4);
  EXPECT_THAT(points.back(), IsNear({0, 0, 20}));
  EXPECT_EQ(path->Normals().size(), points.size());
}

TEST_F(PathTest, OnlyAMiddleNodeMakesAnArcAndTheArcPassesThroughIt) {
  LoadNodes(
      R"({"NodeBase": {"isBezier": true}, "repeat": {"each": [[0, 0, 0], [0, 4, 5], [0, 0, 10], [0, 0, 20]]}})");
  for (const Vector3& point : path->Positions()) {
    // This parabola meets the first three nodes: 0 at z = 0, 4 at z = 5 and 0 at z = 10. Beyond
    // that it turns negative, and the clamp to 0 stands for the straight stretch, although its
    // nodes are marked as Bezier too.
    const float arc = 4 - 0.16f * (point.z - 5) * (point.z - 5);
    EXPECT_NEAR(point.y, std::max(arc, 0.f), 0.4) << point.z;
  }
}

// Rolled nodes, unevenly sampled: a line of two steps, an arc of four whose middle node faces elsewhere, and
// a line whose far half is longer than the re-spacing step.
TEST_F(PathTest, NormalsBlendTheEndsUpDirectionsAndFollowThePointsAheadOnceRespaced) {
  LoadNodes(R"({"name": "N0", "NodeBase": {}},
    {"name": "N1", "position": [0, 0, 1], "rotation": [0, 0, 90], "NodeBase": {}},
    {"name": "N2", "position": [0, 0, 2], "rotation": [90, 0, 0], "NodeBase": {"isBezier": true}},
    {"name": "N3", "position": [0, 0, 3], "NodeBase": {}},
    {"name": "N4", "position": [0, 0, 6], "rotation": [0, 0, 90], "NodeBase": {}})");
  // LoadNodes has already built the points, so a new resolution shows only after another
  // CreatePath.
  path->resolution = 2;
  path->CreatePath();
  const auto up = [](std::string_view node) { return Named(node)->transform().Up(); };
  // The arc blends from N1 to N3 and leaves out N2, whose rotation would show up here if it were
  // used.
  const auto arc = [&](float t) { return Lerp(up("N1"), up("N3"), t); };
  // The samples lie at z = 0, 0.5, 1, 1.5, 2, 2.5, 3 and 4.5, and 4.5 units over 8 samples give a
  // step of 0.5625. A point takes the direction of the next sample ahead: 0.5625 lies before the
  // sample at 1, so it gets that of N1. After 2.8125 comes the end point at once, since the
  // stretch from 3 to 4.5 is longer than a step.
  const std::vector<std::pair<float, Vector3>> expected{{0, up("N0")},
                                                        {0.5625f, up("N1")},
                                                        {1.125f, arc(0.25f)},
                                                        {1.6875f, arc(0.5f)},
                                                        {2.25f, arc(0.75f)},
                                                        {2.8125f, up("N3")},
                                                        {4.5f, Lerp(up("N3"), up("N4"), 0.5f)}};
  ASSERT_EQ(path->PointCount(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_THAT(path->Positions()[i], IsNear({0, 0, expected[i].first}, 1e-4f)) << i;
    EXPECT_THAT(path->Normals()[i], IsNear(expected[i].second, 1e-4f)) << i;
  }
}

TEST_F(PathTest, NodesAreFoundByNeighbourAndByPoint) {
  LoadTrack();
  path->CreatePath();
  const auto& nodes = path->Nodes();
  // A tie, five units to either node, stays with the node that was passed in.
  EXPECT_EQ(path->GetClosestNode({0, 0, 5}, nodes[0]), nodes[0]);
  // D stands exactly at this point, yet B is the answer, because only the given node and the one
  // after it compete.
  EXPECT_EQ(path->GetClosestNode({0, 0, 30}, nodes[0]), nodes[1]);
  // C would be nearer to the origin than D, but earlier nodes are not considered.
  EXPECT_EQ(path->GetClosestNode(kZero, nodes[3]), nodes[3]);
  EXPECT_FALSE(path->GetNextNode(nodes[3]));
  EXPECT_EQ(path->GetNode(15), nodes[2]);
  EXPECT_FALSE(path->GetNode(35));
  EXPECT_FALSE(path->GetNode(-35));
}

TEST_F(PathTest, ConnectorsArchBetweenBlocksAndReplaceEarlierOnes) {
  LoadTrack();
  // The second round would find six nodes if the connector of the first were not replaced.
  for (int round = 0; round < 2; ++round) {
    path->GenerateConnectorNodes();
    path->CreatePath();
    ASSERT_EQ(path->Nodes().size(), 5);
    // Halfway between B at z = 10 and C at z = 20, raised by three units.
    EXPECT_THAT(path->Nodes()[2]->Position(), IsNear({0, 3, 15}));
    EXPECT_TRUE(path->Nodes()[2]->isBezier);
  }
  path->ClearCreatedNodes();
  // No frame runs between clearing and looking, so the removal must take effect at once.
  EXPECT_FALSE(Scenes::FindObject("Node [Procedural]"));
}

TEST_F(PathTest, TheComplexFollowerAnnouncesABlockOneNodeAheadAndEndsOnce) {
  LoadTrack();
  follower->StartFollowPath();
  Wait(5);
  EXPECT_THAT(announced, ElementsAre("Second at B"));
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(walker->Position(), IsNear({0, 0, 29}));

  follower->loop = true;
  follower->StartFollowPath();
  ASSERT_TRUE(WaitUntil([&] { return ends == 2; }));
  // The second ending is reported in the frame in which the loop starts over, so the walker is one
  // frame of travel from the start: a sixtieth of ten units.
  EXPECT_THAT(walker->Position(), IsNear({0, 0, 10.f / 60}));
}

TEST_F(PathTest, TheComplexFollowerPassesOverADestroyedNode) {
  LoadTrack();
  follower->StartFollowPath();
  DestroyNow(Named("B"));
  ASSERT_TRUE(WaitUntil([&] { return follower->ActiveNodeComplex() == Find<NodeComplex>("C"); }, 2));
  // A node becomes active once it is the nearer one. Without B the halfway point between A and C
  // is z = 10, instead of 15 between B and C.
  EXPECT_NEAR(walker->Position().z, 10, 0.5f);
  EXPECT_THAT(announced, ElementsAre("Second at C"));
  Wait(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(PathTest, ATriggerStopsTheFollowerExceptOnTheFirstNode) {
  LoadTrack();
  Find<NodeComplex>("A")->isTrigger = Find<NodeComplex>("C")->isTrigger = true;
  std::string reached;
  follower->onTriggerReached.Add(follower, [&](Ref<NodeComplex> node) { reached += node->Name(); });
  follower->StartFollowPath();
  Wait(5);
  // Both triggers are reported, but only C halts the walker, at z = 15, where C becomes the nearer
  // node.
  EXPECT_EQ(reached, "AC");
  EXPECT_NEAR(walker->Position().z, 15, 1);

  follower->StartFollow();
  Step(5);
  // StartFollow puts the walker back at the start and, unlike StartFollowPath, leaves it there for
  // these five frames.
  EXPECT_THAT(walker->Position(), IsNear(kZero));
}

TEST_F(PathTest, ANodesSpeedIsEasedInAndLastsWhileItIsActive) {
  LoadTrack();
  const Ref<NodeComplex> node = Find<NodeComplex>("B");
  node->overrideSpeed = true;
  node->speedMultiplier = 2;
  follower->StartFollowPath();
  ASSERT_TRUE(WaitUntil([&] { return follower->ActiveNodeComplex() == node; }));
  Step(6);
  // Six frames bring the multiplier halfway from 1 to 2; after ten more it must be exactly 2.
  EXPECT_NEAR(follower->SpeedMultiplier(), 1.5, 1e-4);
  Step(10);
  EXPECT_EQ(follower->SpeedMultiplier(), 2);
  Wait(3);
  EXPECT_EQ(follower->SpeedMultiplier(), 1);
}

TEST_F(PathTest, EachWayOfTurningHasItsOwnPace) {
  using enum ComplexPathFollower::FollowRotation;
  LoadTrack();
  // The path runs straight along z with its up direction unrotated, so the goal is no rotation and
  // the walker starts 90 degrees from it.
  const Quaternion askew = FromEuler({0, 0, 90});
  for (const auto& [way, degrees] :
       {std::pair{None, 0.f}, {Forward, 2.5f}, {HardTurn, 10.f}, {Normal, 22.f}}) {
    // Each way of turning must start from the same angle, since the walker keeps what the previous
    // round turned.
    walker->SetRotation(askew);
    follower->followRotation = way;
    follower->StartFollowPath();
    Step(30);
    // What is missing from 90 is the angle turned in 30 frames. The tolerance is a twentieth of
    // it, and the added 0.01 leaves room when the expected turn is 0.
    EXPECT_NEAR(90 - AngleBetween(walker->Rotation(), kNoRotation), degrees, 0.05f * degrees + 0.01f)
        << ToText(way);
  }
}

TEST_F(PathTest, APlaceAtTheVeryEndIsTheLastPoint) {
  LoadTrack();
  follower->relativePosition = 1;
  follower->SetRelativePosition();
  // A share of 1 must give the last point, at z = 29, rather than an index past the end or the
  // node at 30.
  EXPECT_THAT(walker->Position(), IsNear({0, 0, 29}));
}

TEST_F(PathTest, TheAimTurnsToTheComingTargetAndRelaxesOncePast) {
  LoadTrack();
  follower->StartFollowPath();
  ASSERT_TRUE(WaitUntil([&] { return walker->Position().z > 15; }));
  // From z = 15 the exact direction to the target has an x of about 0.89, so 0.7 allows the aim to
  // lag.
  EXPECT_GT(Named("Gun")->transform().Forward().x, 0.7);
  Wait(4);
  EXPECT_THAT(Named("Gun")->transform().Forward(), IsNear(kForward));
}

TEST_F(PathTest, TheAimTurnsAsFarInAQuarterSecondAtAnyFrameRate) {
  // Each sixtieth of a second closes five sixtieths of the remaining turn towards the target.
  const float toTarget = std::atan2(10.f, 20.f) * kRadiansToDegrees;
  // The target is about 26.6 degrees off and fifteen steps leave 0.27 of that, which makes 19.4
  // degrees turned. Plain steps at 20 frames a second would leave 0.75 to the fifth, 0.24, and
  // turn 20.3, far outside the tolerance.
  const float atSixty = toTarget * (1 - std::pow(1 - 5 / 60.f, 15.f));
  for (const int rate : {20, 60, 144}) {
    SCOPED_TRACE(rate);
    framesPerSecond = rate;
    LoadTrack();
    // The block is announced by hand, without starting the follower, so that the walker stands
    // still and the angle to the target stays fixed.
    Find<PlayerAim>()->OnApproachingBlock(Find<Block>("Second"));
    Wait(0.25f);
    EXPECT_NEAR(AngleBetween(Named("Gun")->transform().LocalRotation(), kNoRotation), atSixty, 0.05f);
  }
}

TEST_F(PathTest, TheSimpleFollowerFindsThePathAndEndsWithinAUnitOfItsLastPoint) {
  LoadNodes(R"({"NodeBase": {}, "repeat": {"count": 2, "step": [0, 0, 20]}})",
            R"({"SimplePathFollower": {}})");
  const Ref<SimplePathFollower> simple = Find<SimplePathFollower>();
  simple->OnEndReached().Add(simple, [this] { ++ends; });
  Step(59);
  EXPECT_THAT(simple->transform().Position(), IsNear({0, 0, 5}));
  Wait(5);
  EXPECT_EQ(ends, 1);
  // The last point is at z = 18, and the run ends as soon as the follower is less than a unit from
  // it.
  EXPECT_NEAR(simple->transform().Position().z, 17.1, 0.1);
  EXPECT_EQ(simple->RelativePosition(), 1);
}

TEST_F(PathTest, AFastSimpleFollowerGoesNoFurtherThanEachPointAndEnds) {
  for (const int rate : {30, 60, 144}) {
    framesPerSecond = rate;
    LoadNodes(R"({"NodeBase": {}, "repeat": {"count": 2, "step": [0, 0, 20]}})",
              R"({"SimplePathFollower": {"speed": 150}})");
    const Ref<SimplePathFollower> simple = Find<SimplePathFollower>();
    int endings = 0;
    simple->OnEndReached().Add(simple, [&] { ++endings; });
    float z = 0;
    bool backwards = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
          // At 150 units a second and 30 frames a second a frame covers five units, several points
          // at once, so overshooting one and turning back would show here.
          backwards |= simple->transform().Position().z < z;
          z = simple->transform().Position().z;
          return endings > 0;
        },
        1))
        << rate;
    // Leaves time for a second ending or a drift past the last point to appear.
    Wait(0.5f);
    EXPECT_FALSE(backwards) << rate;
    EXPECT_EQ(endings, 1) << rate;
    EXPECT_THAT(simple->transform().Position(), IsNear({0, 0, 18})) << rate;
  }
}

TEST_F(PathTest, OnAPathWithoutPointsBothFollowersReportItAndStayStill) {
  LoadNodes(R"({"NodeBase": {}})", R"({"name": "Walker", "position": [1, 2, 3], "SimplePathFollower": {},
    "ComplexPathFollower": {"path": "Track", "followOnStart": true, "loop": true}})");
  Find<SimplePathFollower>()->StartFollowPath();
  Step(5);
  // Two reports in all after five frames: neither follower repeats its error every frame, not even
  // the looping one.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too few points"), HasSubstr("too few points")));
  EXPECT_THAT(Named("Walker")->transform().Position(), IsNear({1, 2, 3}));
}

class TrackBuilderTest : public PathTest {
 protected:
  void SetUp() override {
    PathTest::SetUp();
    // One-letter names let a generated track be read as a string. Equal minimum and maximum units
    // before a turn make the turned track predictable.
    LoadObjects(R"([
      {"BlockSection": {}, "repeat": {"each": [{"name": "S"}, {"name": "E"}, {"name": "R"}, {"name": "L"}, {"name": "u"}]}},
      {"LinearPathCreator": {"start": "S", "end": "E", "middleBlocks": ["R", "u"]},
       "RunnerCurvedPathCreator": {"start": ["S"], "blocks": ["R", "L"], "end": ["E"], "middleBlocks": 30},
       "RunnerTurnedPathCreator": {"start": "S", "end": "E", "turnRight": "R", "turnLeft": "L", "unitBlock": "u",
                                   "preTurnUnitsMin": 2, "preTurnUnitsMax": 2}}])");
  }

  static std::string Generated(Ref<TrackBuilder> builder) {
    builder->Generate();
    std::string names;
    for (const Ref<SceneObject>& piece : builder->List()) names += piece->Name();
    return names;
  }
};

TEST_F(TrackBuilderTest, PiecesAreListedInOrderWithTurnsAlternating) {
  EXPECT_EQ(Generated(Find<LinearPathCreator>()), "SRuE");
  const Ref<RunnerTurnedPathCreator> builder = Find<RunnerTurnedPathCreator>();
  // Each run has two unit blocks, and turns alternate starting with the right. Four gives four
  // runs with three turns between them, while one gives a single run followed by its turn.
  for (const auto& [turns, list] : {std::pair{0, "SE"}, {1, "SuuRE"}, {2, "SuuRuuE"}, {4, "SuuRuuLuuRuuE"}}) {
    builder->turns = turns;
    EXPECT_EQ(Generated(builder), list);
  }
}

TEST_F(TrackBuilderTest, SectionsAreDrawnFromTheirPoolsAndAnEmptyPoolListsNothing) {
  const Ref<RunnerCurvedPathCreator> builder = Find<RunnerCurvedPathCreator>();
  // Of all strings of thirty letters R and L, only the 31 that put every L before every R lack
  // "RL".
  EXPECT_THAT(Generated(builder), testing::AllOf(testing::MatchesRegex("S[RL]{30}E"), HasSubstr("RL")));
  builder->end.clear();
  // The start and middle pools could still be drawn from, but one empty pool leaves the whole list
  // empty, including the pieces of the previous run.
  EXPECT_EQ(Generated(builder), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pool is empty")));
}

TEST_F(TrackBuilderTest, ASectionMeasuresItsFirstMeshByThatMeshsOwnScale) {
  LoadObjects(R"([{"scale": 10, "BlockSection": {},
                   "children": [{"scale": [2, 1, 3], "MeshFilter": {"size": [4, 1, 5]}}, {"MeshFilter": {}}]}])");
  const Ref<BlockSection> section = Find<BlockSection>();
  section->Init();
  // The mesh of 4 by 5 is scaled by its own 2 and 3. The section's scale of 10 is left out, and so
  // is the second mesh.
  EXPECT_EQ(std::pair(section->lengthX, section->lengthZ), std::pair(8.f, 15.f));
}

}  // namespace
}  // namespace Piecemeal::Zuvel::PathCreator
