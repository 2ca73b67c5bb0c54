/*
 * Cuts a mesh into indexed triangles whose vertices can still be rounded as they are drawn. Each
 * vertex holds an anchor and an offset, and blending from one to the other rounds the shape, so
 * one tessellation serves every size and bevel. Tessellate picks a path: a plain square for shapes
 * that the shader finds by itself, strips and corner patches for a box, extrusion for a quad or
 * prism, and a turned profile for the rest. Except for the square, all of them feed a Builder,
 * whose Finish must come last, as it derives the outline hull from the complete surface.
 */
#include "engine/graphics/meshes/tessellation.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/graphics/meshes/mesh.h"

namespace Piecemeal {
namespace {

constexpr float kHalf = 0.5f;
/// A lathe's profile is shaded smoothly across a corner whose cosine is above this.
constexpr float kSmoothCorner = 0.7f;

// Relies on Fineness counting Low, Medium, High from 0.
template <class T>
T ByFineness(Fineness fineness, T low, T medium, T high) {
  return std::array{low, medium, high}[static_cast<size_t>(fineness)];
}

/// Gathers triangles, sharing equal vertices.
class Builder {
 public:
  /// Its corners may come in either order: it faces the way that their normals do.
  void Triangle(const MeshVertex& a, MeshVertex b, MeshVertex c) {
    const Vector3 facing = glm::cross(Place(b) - Place(a), Place(c) - Place(a));
    // Drops triangles without area. The shapes lean on this: quads that touch the axis, doubled
    // profile points and the sides of a flat extrusion all collapse here.
    if (SquaredLength(facing) < 1e-12f) return;
    // Swapping two corners reverses the winding, so callers need to get only the normals right.
    if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(b, c);
    for (const MeshVertex& corner : {a, b, c}) _result.indices.push_back(IndexOf(corner));
  }

  // Split along a to c, so if one side has shrunk to a point, one triangle remains.
  void Quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // Appends a second, inside-out copy of the surface as the outline's hull. Sharp corners merge in
  // it: a box without bevels has 24 surface vertices but 8 in the hull, and 36 indices for each.
  Tessellation Finish() {
    _result.surfaceIndices = _result.indices.size();
    std::vector<MeshVertex> hull = _result.vertices;
    // All directions are found before the first hull vertex is added, since Outwards averages over
    // every vertex gathered so far.
    for (MeshVertex& vertex : hull) vertex = {vertex.anchor, 1, vertex.offset, Outwards(vertex)};
    // Walking the indices backwards reverses each triangle's winding.
    for (size_t i = _result.surfaceIndices; i-- > 0;)
      _result.indices.push_back(IndexOf(hull[_result.indices[i]]));
    return std::move(_result);
  }

 private:
  // A trial position a quarter of the way to full rounding. At the anchors alone a bevel strip
  // would have no width, and Triangle would drop it.
  static Vector3 Place(const MeshVertex& vertex) { return glm::mix(vertex.anchor, vertex.offset, 0.25f); }
  static bool Coincide(const MeshVertex& a, const MeshVertex& b) {
    return NearlyEqual(a.anchor, b.anchor) && NearlyEqual(a.offset, b.offset);
  }

  /// One direction for all the vertices of a sharp corner, so that the hull does not tear there.
  Vector3 Outwards(const MeshVertex& at) const {
    constexpr float kSharpestMitre = 0.55f;
    Vector3 sum = kZero;
    float count = 0;
    for (const MeshVertex& vertex : _result.vertices) {
      if (!Coincide(vertex, at)) continue;
      sum += vertex.normal;
      ++count;
    }
    // Lengthens the direction so that a step along it moves every face out by the same amount. At
    // a cube's corner three normals sum to a length of 1.73, or 0.577 each, which gives a length
    // of 1.73: one unit along each axis. The limit keeps sharper corners from growing spikes
    // longer than about 1.82.
    return Normalized(sum) / std::max(glm::length(sum) / count, kSharpestMitre);
  }

  // Searches all vertices in turn. Indices have 16 bits, so a tessellation must stay within 65536
  // vertices.
  uint16_t IndexOf(const MeshVertex& wanted) {
    const auto found = std::ranges::find_if(_result.vertices, [&](const MeshVertex& vertex) {
      return vertex.isHull == wanted.isHull && Coincide(vertex, wanted) &&
             NearlyEqual(vertex.normal, wanted.normal);
    });
    // Taken before push_back, which may invalidate the iterator. For a new vertex it is the old
    // size, which is where that vertex lands.
    const auto index = static_cast<uint16_t>(found - _result.vertices.begin());
    if (found == _result.vertices.end()) _result.vertices.push_back(wanted);
    return index;
  }

  Tessellation _result;
};

// Anchor and offset are equal, so rounding does not move it.
MeshVertex Fixed(const Vector3& position, const Vector3& normal) { return {position, 0, position, normal}; }
// The offset lies on a ball of radius 0.5 about the origin, whatever the anchor, so full rounding
// turns any shape made of these into that ball.
MeshVertex Curved(const Vector3& anchor, const Vector3& normal) {
  return {anchor, 0, normal * kHalf, normal};
}

Vector2 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)}; }
float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// Turns a profile in the x-y plane about the y axis.
void Revolve(Builder& builder, std::span<const MeshVertex> profile, int sides, bool faceted = false) {
  // `side` picks the corner's angle and `facet` the flat side it belongs to, which differ at a
  // facet's second corner.
  const auto turned = [&](const MeshVertex& vertex, int side, int facet) {
    const auto turn = [&](const Vector3& v, int halfSides) {
      // Half a side is left over, which squares a pyramid with the axes.
      const Vector2 around = OnCircle(Share(halfSides + 1 - sides % 2, 2 * sides));
      return Vector3(v.x * around.x, v.y, v.x * around.y);
    };
    // Angles count in half sides, so that a facet's normal can point midway between its corners.
    // With 4 sides, facet 0 has corners at 1/8 and 3/8 of a turn and its normal at 1/4.
    return MeshVertex{turn(vertex.anchor, 2 * side), 0, turn(vertex.offset, 2 * side),
                      turn(vertex.normal, faceted ? 2 * facet + 1 : 2 * side)};
  };
  for (int side = 0; side < sides; ++side) {
    for (size_t i = 1; i < profile.size(); ++i) {
      // The last strip's far corners lie one full turn from the first corners, which closes the
      // shape.
      builder.Quad(turned(profile[i - 1], side, side), turned(profile[i], side, side),
                   turned(profile[i], side + 1, side), turned(profile[i - 1], side + 1, side));
    }
  }
}

/// Adds to a profile an arc about `anchor`, between two angles that are counted in turns from the x axis.
void AddArc(std::vector<MeshVertex>& profile, const Vector3& anchor, float from, float to, int steps) {
  // Both ends are included, so `steps` must be at least 1 and adds one vertex more than that.
  for (int step = 0; step <= steps; ++step) {
    profile.push_back(Curved(anchor, Vector3(OnCircle(Lerp(from, to, Share(step, steps))), 0)));
  }
}

/// A blunt end faces along the axis. A tip has no direction of its own, so its normal is made too short to
/// count.
Vector3 NormalOnAxis(const Vector3& normal) {
  constexpr float kTipWeight = 0.01f;
  const Vector3 alongAxis = kUp * glm::sign(normal.y);
  // A cone's side from (0.5, -0.5) to (0, 0.5) has a normal with y = 0.45, so its tip gets the
  // short one.
  return std::abs(normal.y) > kSmoothCorner ? alongAxis : alongAxis * kTipWeight;
}

std::vector<MeshVertex> ProfileThrough(std::span<const Vector2> points, bool faceted) {
  const auto normalOf = [&](size_t edge) {
    const Vector2 along = Normalized(points[edge + 1] - points[edge]);
    // The edge turned a quarter clockwise. One that goes up faces away from the axis, which is why
    // points are listed from the bottom.
    return Vector3(along.y, -along.x, 0);
  };
  const auto corner = [&](size_t point, size_t edge, size_t neighbour) {
    Vector3 normal = normalOf(edge);
    // For the first edge, `edge - 1` wraps round to the largest size_t and fails this test, as
    // does the last edge's missing successor. Otherwise corners of up to about 45 degrees are
    // smoothed.
    if (!faceted && neighbour < points.size() - 1 && glm::dot(normal, normalOf(neighbour)) > kSmoothCorner) {
      normal = Normalized(normal + normalOf(neighbour));
    }
    if (!faceted && points[point].x == 0) normal = NormalOnAxis(normal);
    return Fixed(Vector3(points[point], 0), normal);
  };
  std::vector<MeshVertex> profile;
  // Every edge brings its own two vertices, so that a sharp corner can have two normals: 4 points
  // give 6 vertices. The empty step between two edges is dropped by Triangle.
  for (size_t edge = 0; edge + 1 < points.size(); ++edge) {
    profile.push_back(corner(edge, edge, edge - 1));
    profile.push_back(corner(edge + 1, edge, edge + 1));
  }
  return profile;
}

std::vector<MeshVertex> ProfileOf(const Mesh& mesh, Fineness fineness) {
  constexpr float kQuarter = 0.25f;
  constexpr std::array<Vector2, 4> kSharpCylinder{{{0, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {0, kHalf}}};
  std::vector<MeshVertex> profile;
  switch (mesh.shape) {
    case MeshShape::Sphere:
      // Only a sphere with flat sides comes here; Tessellate gives a smooth one the square.
      AddArc(profile, kZero, -kQuarter, kQuarter, ByFineness(fineness, 4, 6, 8));
      return profile;
    case MeshShape::Capsule:
      // The two arcs have different anchors, and the step from the first to the second makes the
      // straight wall.
      AddArc(profile, -kUp * kHalf, -kQuarter, 0, ByFineness(fineness, 2, 3, 5));
      AddArc(profile, kUp * kHalf, 0, kQuarter, ByFineness(fineness, 2, 3, 5));
      return profile;
    case MeshShape::Torus:
      AddArc(profile, kRight * kHalf, 0, 1, ByFineness(fineness, 4, 6, 8));
      return profile;
    case MeshShape::Cylinder:
      if (fineness == Fineness::Low) return ProfileThrough(kSharpCylinder, false);
      profile.push_back(Curved(-kUp * kHalf, -kUp));
      // The lower rim keeps a single step at every fineness; only the upper one gets finer.
      AddArc(profile, {kHalf, -kHalf, 0}, -kQuarter, 0, 1);
      AddArc(profile, {kHalf, kHalf, 0}, 0, kQuarter, ByFineness(fineness, 1, 1, 2));
      profile.push_back(Curved(kUp * kHalf, kUp));
      return profile;
    case MeshShape::Disc:
      // The rim point appears twice, once for each face, so that both are shaded flat.
      return {Fixed(kZero, -kUp), Fixed(kRight * kHalf, -kUp), Fixed(kRight * kHalf, kUp), Fixed(kZero, kUp)};
    default: return ProfileThrough(mesh.points, mesh.sides > 0);
  }
}

/// A `depth` of 0 leaves only the two faces.
void Extrude(Builder& builder, std::span<const Vector2> outline, float depth) {
  const auto after = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
  float winding = 0;
  for (size_t i = 0; i < outline.size(); ++i)
    winding += outline[i].x * after(i).y - outline[i].y * after(i).x;
  const float back = depth / 2;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2& from = outline[i];
    const Vector2 to = after(i);
    const Vector3 out(Normalized(Vector2(to.y - from.y, from.x - to.x)) * glm::sign(winding), 0);
    builder.Quad(Fixed({from, -back}, out), Fixed({to, -back}, out), Fixed({to, back}, out),
                 Fixed({from, back}, out));
    // Both ends are fans about the axis, which is why the whole outline must be visible from (0,
    // 0).
    for (const Vector3& face : {kForward, -kForward}) {
      const float z = back * face.z;
      builder.Triangle(Fixed({0, 0, z}, face), Fixed({from, z}, face), Fixed({to, z}, face));
    }
  }
}

/// `x`, `y` and `z` are the box's axes in one of their three cyclic orders.
void AddBoxSides(Builder& builder, const Vector3& x, const Vector3& y, const Vector3& z, int steps) {
  const auto at = [&](const Vector3& corner, const Vector3& normal) {
    // With bevels, every vertex at a corner of the cube shares one anchor and differs only in its
    // normal, so the bevel opens as the rounding grows.
    return steps == 0 ? Fixed(corner * kHalf, normal) : Curved(corner * kHalf, Normalized(normal));
  };
  for (const Vector3& face : {z, -z}) {
    builder.Quad(at(face - x - y, face), at(face + x - y, face), at(face + x + y, face),
                 at(face - x + y, face));
    for (const Vector3& next : {x, -x}) {
      for (int step = 0; step < steps; ++step) {
        const Vector3 from = Lerp(face, next, Share(step, steps));
        const Vector3 to = Lerp(face, next, Share(step + 1, steps));
        const Vector3 edge = face + next;
        builder.Quad(at(edge - y, from), at(edge + y, from), at(edge + y, to), at(edge - y, to));
      }
    }
  }
}

// Fills a corner with a triangular grid of steps * steps triangles: 9 for 3 steps, none for 0.
void AddBoxCorner(Builder& builder, const Vector3& corner, int steps) {
  const auto at = [&](int x, int y) {
    // The three weights add up to `steps`. Where one is 0, the normals equal those at the ends of
    // the bevel strips, so the patch joins them without a seam.
    return Curved(corner * kHalf, Normalized(corner * Vector3(Vector3Int(x, y, steps - x - y))));
  };
  for (int x = 0; x < steps; ++x) {
    for (int y = 0; x + y < steps; ++y) {
      builder.Triangle(at(x, y), at(x + 1, y), at(x, y + 1));
      if (x + y + 1 < steps) builder.Triangle(at(x + 1, y), at(x + 1, y + 1), at(x, y + 1));
    }
  }
}

/// Each bevel is cut into `steps` strips.
void AddBox(Builder& builder, int steps) {
  AddBoxSides(builder, kRight, kUp, kForward, steps);
  AddBoxSides(builder, kUp, kForward, kRight, steps);
  AddBoxSides(builder, kForward, kRight, kUp, steps);
  for (int bits = 0; bits < 8; ++bits) {
    // The three lowest bits choose the signs: 5 gives (1, -1, 1).
    AddBoxCorner(builder, Vector3(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1), steps);
  }
}

}  // namespace

Tessellation Tessellate(const Mesh& mesh, Fineness fineness) {
  constexpr std::array<Vector2, 4> kSquare{
      {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}}};
  // The shader turns the square to the eye, and finds the solid and its outline in each of its pixels.
  if (mesh.FacingAt(fineness) != Facing::None) {
    Tessellation square;
    for (const Vector2& corner : kSquare)
      square.vertices.push_back(Fixed(Vector3(corner * 2.f, 0), kForward));
    square.indices = {0, 2, 1, 0, 3, 2};
    // The square has no hull, so all 6 indices count as surface.
    square.surfaceIndices = square.indices.size();
    return square;
  }
  Builder builder;
  if (mesh.shape == MeshShape::Box) {
    AddBox(builder, ByFineness(fineness, 0, 1, 3));
  } else if (mesh.shape == MeshShape::Quad) {
    Extrude(builder, kSquare, 0);
  } else if (mesh.shape == MeshShape::Prism) {
    Extrude(builder, mesh.points, 1);
  } else {
    const bool faceted = mesh.sides > 0;
    // A faceted shape keeps its number of sides at every fineness; only its profile may change.
    Revolve(builder, ProfileOf(mesh, fineness), faceted ? mesh.sides : ByFineness(fineness, 8, 14, 24),
            faceted);
  }
  return builder.Finish();
}

}  // namespace Piecemeal
