#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/graphics/drawing/look.h"
#include "engine/graphics/meshes/solid.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class DrawList;

/// Gives its object a shape that can be measured. A renderer beside it that names no mesh shows this one.
class MeshFilter : public Component {
 public:
  static void Describe(Type<MeshFilter>& type);

  Ref<Mesh> mesh;
  Vector3 size = kOne;
  Vector3 center = kZero;

  /// In its object's own space.
  Bounds GetBounds() const { return {center, size}; }
};

/// One primitive of a model, in its renderer's space. What it leaves out is the renderer's.
struct MeshPart {
  static void Describe(Type<MeshPart>& type);

  Ref<Mesh> mesh;
  Vector3 size = kOne;
  Vector3 position = kZero;
  Quaternion rotation = kNoRotation;
  std::optional<Color> color;
  std::optional<float> bevel;
  std::optional<float> outline;
  std::optional<Shadows> shadows;
  Ref<Material> material;
  /// Also places its mirror image across x = 0.
  bool mirror = false;
  /// Its renderer's slot; that of its material when it names one.
  int slot = 0;
};

/// Draws a mesh, a list of parts, or both, with the toon material unless it is given another. Slot 0 is its
/// own material; each further material that its parts name takes the next slot.
class MeshRenderer : public Component {
 public:
  static void Describe(Type<MeshRenderer>& type);

  // A change of shape shows from when it is next enabled or moved.
  Ref<Mesh> mesh;
  Vector3 size = kOne;  ///< Unlike a scale, it leaves the children alone.
  Vector3 center = kZero;
  std::vector<MeshPart> parts;
  std::optional<float> bevel;    ///< In place of the mesh's.
  std::optional<float> outline;  ///< In place of the material's width.
  Shadows shadows = Shadows::Auto;

  const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
  /// Raises `ArgumentOutOfRangeError` for a slot that it does not have.
  Ref<Material> SharedMaterial(int slot = 0) const;
  /// From now on the materials give the main colour, in place of the one in content.
  void SetMaterials(std::vector<Ref<Material>> materials);
  /// A private copy of its first material, made at the first call.
  Ref<Material> OwnMaterial();

  /// What is laid over the material of one slot, or with no slot over all that have no block of their own.
  /// Parts that have a colour of their own keep it.
  const PropertyBlock& GetPropertyBlock(std::optional<int> slot = {}) const;
  void SetPropertyBlock(const PropertyBlock& block, std::optional<int> slot = {});

  /// The main colour that it shows; setting it writes to the block for all slots.
  Color GetColor() const;
  void SetColor(const Color& color, PropertyId property = kMainColor);

  /// Only the engine calls it.
  void AddTo(DrawList& list);

 private:
  struct PlacedPart {
    Solid solid;
    size_t part;  ///< The renderer's own mesh comes after the last part.
    size_t slot;
  };

  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  const PropertyBlock& BlockInForce(size_t slot) const;
  Look LookOf(size_t slot) const;
  void PlaceParts();
  void Place(const MeshPart& part, size_t index);

  Ref<Material> _material;
  std::optional<Color> _color;
  std::vector<Ref<Material>> _materials;
  Ref<Material> _ownMaterial;
  PropertyBlock _block;
  std::vector<PropertyBlock> _slotBlocks;

  std::vector<PlacedPart> _placed;
  BoundingSphere _bounds;
  std::optional<uint32_t> _placedVersion;
};

}  // namespace Piecemeal
