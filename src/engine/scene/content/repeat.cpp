/*
 * Turns a "repeat" record into a list of copies, each with an offset, a turn or changed members.
 * `ReadRepeat` picks the form by the first of its four keys that is present, and the reader for
 * that form refuses members it does not know, so two forms cannot be mixed. `changes` points into
 * the JSON being read, which must outlive the list.
 */
#include "engine/scene/content/repeat.h"

#include "engine/core/fields/codec.h"

namespace Piecemeal {
namespace {

constexpr int kMostRepeats = 5000;

Vector3 VectorOr(const ContentValue& record, std::string_view name, const Vector3& fallback) {
  const std::optional<ContentValue> value = record.Find(name);
  return value ? Read<Vector3>(*value) : fallback;
}

// Takes a double so that a product too large for an int can be tested; both 0 and `kMostRepeats`
// pass.
void CheckCount(const ContentValue& place, double count) {
  if (count < 0 || count > kMostRepeats) place.Fail("expected from 0 to " + ToText(kMostRepeats) + " copies");
}

std::vector<Repetition> ReadRow(const ContentValue& repeat, const ContentValue& count) {
  repeat.AllowOnly({"count", "step", "turn"});
  CheckCount(count, count.AsInt());
  const Vector3 step = VectorOr(repeat, "step", kZero);
  const Vector3 turn = VectorOr(repeat, "turn", kZero);
  std::vector<Repetition> copies;
  copies.reserve(static_cast<size_t>(count.AsInt()));
  // Copy 0 stays at the placement itself. With a count of 3 and a step of (2, 0, 0), the offsets
  // along x are 0, 2 and 4; the turn grows in the same way.
  for (int i = 0; i < count.AsInt(); ++i) {
    copies.push_back({step * static_cast<float>(i), turn * static_cast<float>(i)});
  }
  return copies;
}

std::vector<Repetition> ReadGrid(const ContentValue& repeat, const ContentValue& grid) {
  repeat.AllowOnly({"grid", "step"});
  const auto size = Read<Vector3Int>(grid);
  // The axes are checked one by one first, because two negative sizes would give a positive
  // product: -2 * -3 * 1 is 6.
  for (int axis = 0; axis < 3; ++axis) CheckCount(grid, size[axis]);
  CheckCount(grid, static_cast<double>(size.x) * size.y * size.z);
  const Vector3 step = VectorOr(repeat, "step", kOne);
  std::vector<Repetition> copies;
  // Cannot overflow, as the product was found to be within the limit. A size of 0 on one axis
  // makes the count 0, so the divisions below never meet a zero.
  const int count = size.x * size.y * size.z;
  copies.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // x runs fastest, then z, then y, so the grid fills layer by layer. In a grid of (2, 3, 2),
    // copy 7 has x = 7 % 2 = 1, y = 7 / 4 = 1 and z = 7 / 2 % 2 = 1.
    copies.push_back({step * Vector3(i % size.x, i / (size.x * size.z), i / size.x % size.z)});
  }
  return copies;
}

std::vector<Repetition> ReadMap(const ContentValue& repeat, const ContentValue& map) {
  repeat.AllowOnly({"map", "across", "down", "legend"});
  const Vector3 across = VectorOr(repeat, "across", kRight);
  const Vector3 down = VectorOr(repeat, "down", -kForward);
  const std::optional<ContentValue> legend = repeat.Find("legend");
  std::vector<Repetition> copies;
  for (size_t row = 0; row < map.Size(); ++row) {
    const std::string& marks = map.Item(row).AsText();
    for (size_t column = 0; column < marks.size(); ++column) {
      // A gap makes no copy but still takes up its column, so the marks after it keep their
      // places.
      if (marks[column] == '.' || marks[column] == ' ') continue;
      Repetition& copy = copies.emplace_back();
      // The mark in row 1, column 2 lands at twice `across` plus once `down`.
      copy.offset = across * static_cast<float>(column) + down * static_cast<float>(row);
      // Without a legend, any mark that is not a gap makes a plain copy.
      if (!legend) continue;
      const ContentValue changes = legend->Member(marks.substr(column, 1));
      if (!changes.IsRecord()) changes.Fail("expected a record in braces");
      copy.changes = &changes.GetJson();
    }
  }
  return copies;
}

std::vector<Repetition> ReadEach(const ContentValue& repeat, const ContentValue& each) {
  repeat.AllowOnly({"each"});
  std::vector<Repetition> copies;
  for (const ContentValue& item : each.Items()) {
    // A record lists what differs and leaves the offset at zero; anything else must read as a
    // vector, which becomes the offset.
    copies.push_back(item.IsRecord() ? Repetition{.changes = &item.GetJson()}
                                     : Repetition{.offset = Read<Vector3>(item)});
  }
  return copies;
}

}  // namespace

std::vector<Repetition> ReadRepeat(const ContentValue& repeat) {
  if (const auto count = repeat.Find("count")) return ReadRow(repeat, *count);
  if (const auto grid = repeat.Find("grid")) return ReadGrid(repeat, *grid);
  if (const auto map = repeat.Find("map")) return ReadMap(repeat, *map);
  if (const auto each = repeat.Find("each")) return ReadEach(repeat, *each);
  repeat.Fail(R"(expected "count", "grid", "map" or "each")");
}

}  // namespace Piecemeal
