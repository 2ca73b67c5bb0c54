/*
 * Exercises the sequence helpers, the searches and choices over lists, and the filtering and
 * zipping of streams. Lazy sequences do their work during a pass, so the tests run them more than
 * once, change their source and abandon them midway. Joined text serves as the common way to
 * compare elements. Missing matches are handled in three ways, by a default, a logged error or an
 * exception, and the tests pin down which helper does which.
 */
#include "engine/reactive/subject.h"
#include "support/engine_test.h"
#include "utils/sequences/eager_functions.h"
#include "utils/sequences/stream_functions.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

using namespace IEnumerableExtensions;
using testing::ElementsAre;
using testing::HasSubstr;
using Numbers = std::vector<int>;
using SequencesTest = EngineTest;

auto Is(int wanted) {
  return [wanted](int value) { return value == wanted; };
}

/// A binary tree of the numbers 1 to 7.
Numbers ChildrenOf(int node) { return node < 4 ? Numbers{2 * node, 2 * node + 1} : Numbers{}; }

TEST_F(SequencesTest, LazyFunctionsGiveTheSameElementsOnEveryPass) {
  const Numbers five{1, 2, 3, 4, 5};
  const Numbers none;
  const int cells[2][3] = {{1, 2, 3}, {4, 5, 6}};
  // Between puts the combined value of two neighbours between them: 1, 1 + 2, 2, 2 + 3, 3. Nth
  // ignores the sign of its step, and a step of 0 gives just the first element. The array is read
  // column by column, and Recurse gives a parent before its children, finishing one branch before
  // the next.
  const std::pair<Sequence<int>, std::string> cases[] = {
      {Between(Numbers{1, 2, 3}, std::plus()), "1, 3, 2, 5, 3"},
      {Between(none, std::plus()), ""},
      {Nth(five, -2), "1, 3, 5"},
      {Nth(five, 0), "1"},
      {Repeat(Numbers{1, 2}, 2), "1, 2, 1, 2"},
      {Repeat(five, 0), ""},
      {Repeat(none), ""},
      {ToIEnumerable(cells), "1, 4, 2, 5, 3, 6"},
      {Recurse(1, ChildrenOf), "1, 2, 4, 5, 3, 6, 7"}};
  for (const auto& [sequence, text] : cases) {
    EXPECT_EQ(ToJoinedString(sequence), text);
    // The second pass is deliberate: a sequence that used itself up would come out empty here.
    EXPECT_EQ(ToJoinedString(sequence), text);
  }
}

TEST_F(SequencesTest, EndlessSequencesAreBoundedByTheirConsumer) {
  // The padding has no end of its own, so the three letters decide where the pairs stop.
  EXPECT_EQ(ToJoinedString(ZipTuple(PadWith(Numbers{1}, 9), std::string("abc"))), "(1, a), (9, b), (9, c)");
  EXPECT_EQ(ToJoinedString(PadWithDefault(Numbers{1}) | std::views::take(3)), "1, 0, 0");
  EXPECT_EQ(ToJoinedString(Repeat(Numbers{1, 2}) | std::views::take(3)), "1, 2, 1");
}

TEST_F(SequencesTest, NothingRunsBeforeAPassAndEachPassSeesTheSourceAsItIs) {
  Numbers source{1};
  int calls = 0;
  const Sequence<int> sequence = Apply(source, [&](int) { ++calls; });
  // A negative count is accepted here and refused once a pass is made.
  const Sequence<int> refused = Repeat(source, -1);
  EXPECT_EQ(calls, 0);

  source.push_back(2);
  // The sequence refers to the vector and holds no copy, so the element added later appears. The
  // vector must therefore outlive it.
  EXPECT_EQ(ToJoinedString(sequence), "1, 2");
  EXPECT_EQ(calls, 2);
  EXPECT_THROW(ToJoinedString(refused), ArgumentOutOfRangeError);
}

TEST_F(SequencesTest, APassOutlivesItsSequenceAndReleasesItWhenAbandoned) {
  auto item = std::make_shared<int>(7);
  const std::weak_ptr<int> watcher = item;
  {
    // The sequence is a temporary and is gone after this line, so the pass itself must keep the
    // elements alive. Leaving the block drops the pass midway through an endless repeat, and with
    // it the last owner of the number.
    auto pass = Repeat(std::vector{std::move(item)}).GetEnumerator();
    ASSERT_TRUE(pass.MoveNext());
    EXPECT_EQ(*pass.Current(), 7);
  }
  EXPECT_TRUE(watcher.expired());
}

TEST_F(SequencesTest, ConcatOneGrowsItsOwnResultInPlace) {
  const Sequence<int> source = AsSequence(Numbers{0});
  const Sequence<int> first = ConcatOne(source, 1);
  // Adding to a result of ConcatOne extends that same sequence, so first gains the 2 as well. The
  // source did not come from ConcatOne and stays as it was.
  EXPECT_TRUE(ConcatOne(first, 2) == first);
  EXPECT_EQ(ToJoinedString(first), "0, 1, 2");
  EXPECT_EQ(ToJoinedString(source), "0");
}

TEST_F(SequencesTest, NoneAndDestroyedObjectsAreFoundOrDropped) {
  const std::vector<std::optional<int>> mixed{5, std::nullopt, 3};
  EXPECT_EQ(ToJoinedString(mixed), "5, null, 3");
  EXPECT_EQ(IndexOf(mixed, std::nullopt), 1);
  EXPECT_EQ(IndexOf(mixed, 4), -1);
  EXPECT_EQ(ToJoinedString(SelectNotNull(mixed, std::identity())), "5, 3");
  EXPECT_FALSE(EmptyToNull(Numbers{}));
  EXPECT_EQ(ToJoinedString(*EmptyToNull(mixed)), "5, null, 3");

  LoadObjects(R"([{"name": "A"}, {"name": "B"}])");
  const std::vector objects{Named("A"), Named("B")};
  // The reference stays in the list after this, so the helper has to recognise a destroyed object,
  // not just an empty reference.
  DestroyNow(objects[0]);
  EXPECT_EQ(ToJoinedString(SelectNotNullE(objects, std::identity())), "B");
}

TEST_F(SequencesTest, ExtremesGoToTheLaterOfEquals) {
  // By tens, 30 and 31 tie for the most and 10 and 11 for the least; the later one wins both
  // times.
  const Numbers numbers{21, 30, 31, 10, 11, 22};
  const auto tens = [](int value) { return value / 10; };
  EXPECT_EQ(MaxBy(numbers, tens), 31);
  EXPECT_EQ(MinBy(numbers, tens), 11);
  EXPECT_THROW(MaxBy(Numbers{}, tens), InvalidOperationError);
  EXPECT_THROW(MinBy(numbers, [](int) { return std::optional<int>(); }), NullReferenceError);
}

TEST_F(SequencesTest, ANotANumberKeyOrdersBelowEveryNumberAndTiesWithItsLike) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto key = [](const std::pair<char, float>& element) { return element.second; };
  const std::vector<std::pair<char, float>> mixed{{'a', 1}, {'b', nan}, {'c', 0.5f}};
  // Even minus infinity ranks above a key that is not a number, so c is the greatest. The two such
  // keys tie, and the later one, b, is the least.
  const std::vector<std::pair<char, float>> lowest{{'a', nan}, {'b', nan}, {'c', -INFINITY}};
  EXPECT_EQ(MaxBy(mixed, key).first, 'a');
  EXPECT_EQ(MinBy(mixed, key).first, 'b');
  EXPECT_EQ(MinBy(lowest, key).first, 'b');
  EXPECT_EQ(MaxBy(lowest, key).first, 'c');
}

TEST_F(SequencesTest, AMissingNeighbourIsLoggedAndGivesTheDefault) {
  const Numbers numbers{1, 2, 3};
  EXPECT_EQ(PreviousFrom(numbers, Is(2)), 1);
  EXPECT_EQ(NextFrom(numbers, Is(2)), 3);

  EXPECT_EQ(PreviousFrom(numbers, Is(1)), 0);
  EXPECT_EQ(PreviousFrom(numbers, Is(9)), 0);
  EXPECT_EQ(NextFrom(numbers, Is(3)), 0);
  // An empty list is merely logged here, whereas PreviousFrom throws for it.
  EXPECT_EQ(NextFrom(Numbers{}, Is(1)), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Match was first item! Returning default"),
                          HasSubstr("No match! Returning default"),
                          HasSubstr("Match was last item! Returning default"), HasSubstr("No match!")));
  EXPECT_THROW(PreviousFrom(Numbers{}, Is(1)), InvalidOperationError);
}

TEST_F(SequencesTest, BreadthFirstSearchFindsTheShallowestMatch) {
  // Level by level the order is 1, 2, 3, so 3 is met first. Going down the first branch would have
  // met 4.
  EXPECT_EQ(FindBFS(1, ChildrenOf, [](int node) { return node > 2; }), 3);
  EXPECT_THROW(FindBFS(1, ChildrenOf, Is(8)), InvalidOperationError);
}

TEST_F(SequencesTest, TheRestSharesItsEnumerator) {
  Enumerator<int> enumerator = AsSequence(Numbers{1, 2, 3}).GetEnumerator();
  std::optional<Sequence<int>> rest;
  ASSERT_TRUE(TryGetRest(enumerator, rest));
  EXPECT_EQ(ToJoinedString(*rest), "1, 2, 3");
  // A pass gives the enumerator's current element and then moves on. The first pass ran to the end
  // and left it standing on 3, so that is all the second one finds.
  EXPECT_EQ(ToJoinedString(*rest), "3");
  // With nothing left, the attempt also clears the rest handed in.
  EXPECT_FALSE(TryGetRest(enumerator, rest));
  EXPECT_FALSE(rest);
}

TEST_F(SequencesTest, RandomChoicesAndOrdersAreEven) {
  const Numbers list{0, 1, 2};
  // Each pass shuffles anew, which is why taking its first element over and over works as a draw
  // below.
  const Sequence<int> shuffled = RandomOrder(list);
  const std::function<int()> draws[] = {
      [&] { return GetRandomElement(list); }, [&] { return GetRandomElement(AsSequence(list)); },
      [&] { return LinqExtensions::PickOne(list); }, [&] { return *shuffled.begin(); }};
  for (const auto& draw : draws) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 1500; ++i) ++counts.at(draw());
    // The expected count is 500 with a standard deviation of about 18, so 80 leaves ample room for
    // chance.
    for (const int count : counts) EXPECT_NEAR(count, 500, 80);
  }
  EXPECT_THAT(CastExtensions::ToIEnumerable(shuffled), testing::UnorderedElementsAreArray(list));
  // An empty list throws, while an empty sequence gives the default value.
  EXPECT_THROW(GetRandomElement(Numbers{}), IndexOutOfRangeError);
  EXPECT_EQ(GetRandomElement(AsSequence(Numbers{})), 0);
}

TEST_F(SequencesTest, StreamsAreFilteredAndZipped) {
  const Subject<Clock> clocks;
  const Subject<int> numbers;
  const Lifetime listening;
  std::vector<std::string> heard;
  ZipTuple(FilterEnum(clocks, Clock::Real), numbers).Subscribe(listening, [&](const auto& pair) {
    heard.push_back(TextOf(pair));
  });
  IEnumForEach(std::vector{Clock::Game, Clock::Real}, [&](Clock clock) { clocks.Push(clock); });
  IEnumForEach(Numbers{1, 2}, [&](int number) { numbers.Push(number); });
  // Game is filtered out. Real waits for the first number, and 2 finds no partner.
  EXPECT_THAT(heard, ElementsAre("(Real, 1)"));
}

TEST(QueriesTest, MatchTakesTheFirstOptionThatPasses) {
  using LinqExtensions::Match;
  using std::pair;
  EXPECT_EQ(Match(2, {pair(1, 'A'), pair(2, 'B'), pair(2, 'C')}), 'B');
  EXPECT_EQ(Match(5, 'Z', {pair(1, 'A')}), 'Z');
  // With no fallback given, a miss yields the default of the result type.
  EXPECT_EQ(Match(5, std::map<int, char>{{1, 'A'}}), '\0');
  EXPECT_EQ(Match(2, 'Z', {pair(Is(1), 'A'), pair(Is(2), 'B')}), 'B');
  EXPECT_THROW(Match(1, {pair(std::optional<int>(), 'A')}), NullReferenceError);
}

TEST(QueriesTest, InTestsCandidatesAndHalfOpenRanges) {
  using LinqExtensions::In;
  EXPECT_TRUE(In(3, {1, 3}));
  // A list that is absent counts as holding nothing.
  EXPECT_FALSE(In(3, EmptyToNull(Numbers{})));
  EXPECT_TRUE(In(std::optional<int>(), std::vector<std::optional<int>>{1, std::nullopt}));
  // Pairs are read as ranges that include their start and exclude their end, so 0 is in and 5 is
  // out of 0 to 5.
  EXPECT_TRUE(In(0, {std::pair(7, 9), std::pair(0, 5)}));
  EXPECT_FALSE(In(5, {std::pair(0, 5)}));
}

TEST(QueriesTest, WrappedTakesAnyIndexRoundTheList) {
  const std::string letters = "abc";
  // The remainder of INT_MIN by 3 is -2, which wraps to index 1. It also catches code that negates
  // the index, since its positive counterpart does not fit an int.
  const std::pair<int, char> cases[] = {{4, 'b'}, {-1, 'c'}, {-3, 'a'}, {INT_MIN, 'b'}};
  for (const auto& [index, letter] : cases) EXPECT_EQ(LinqExtensions::Wrapped(letters, index), letter);
  EXPECT_THROW(LinqExtensions::Wrapped(Numbers{}, 0), IndexOutOfRangeError);
}

TEST(QueriesTest, AlsoHandsBackAPlainValueUnchanged) {
  // The action may change its argument, but that is a copy and the original value is returned.
  EXPECT_EQ(LinqExtensions::Also(12, [](int& copy) { copy = 0; }), 12);
  EXPECT_EQ(LinqExtensions::Let(12, [](int value) { return value * value; }), 144);
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
