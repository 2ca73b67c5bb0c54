/*
 * Turns a renderer's mesh and parts into placed solids and hands them to a draw list with the look
 * of their material slot. Validate settles the slots once content is read. AddTo then places the
 * parts again only when the transform's version has changed, skips everything if the bounding
 * sphere cannot show, and otherwise builds a Look for each run of parts in one slot. Materials,
 * property blocks and colours are read afresh at every AddTo, so changing them needs no new
 * placement.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/errors.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/scene/assets.h"
#include "engine/scene/running.h"

namespace Piecemeal {
namespace {

const PropertyBlock kEmptyBlock;

// Tests for a negative slot before the cast, which would turn -1 into a huge index.
size_t CheckedSlot(int slot, size_t count) {
  if (slot < 0 || static_cast<size_t>(slot) >= count)
    throw ArgumentOutOfRangeError("There is no such material slot");
  return static_cast<size_t>(slot);
}

}  // namespace

void MeshFilter::Describe(Type<MeshFilter>& type) {
  type.Field("mesh", &MeshFilter::mesh).Field("size", &MeshFilter::size).Field("center", &MeshFilter::center);
}

void MeshPart::Describe(Type<MeshPart>& type) {
  type.Field("mesh", &MeshPart::mesh)
      .Field("size", &MeshPart::size)
      .Field("position", &MeshPart::position)
      .Field("rotation", &MeshPart::rotation)
      .Field("color", &MeshPart::color)
      .Field("bevel", &MeshPart::bevel)
      .Field("outline", &MeshPart::outline)
      .Field("material", &MeshPart::material)
      .Field("slot", &MeshPart::slot, 0, std::numeric_limits<int>::max())
      .Field("shadows", &MeshPart::shadows)
      .Field("mirror", &MeshPart::mirror);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("mesh", &MeshRenderer::mesh)
      .Field("size", &MeshRenderer::size)
      .Field("center", &MeshRenderer::center)
      .Field("parts", &MeshRenderer::parts)
      .Field("bevel", &MeshRenderer::bevel)
      .Field("outline", &MeshRenderer::outline)
      .Field("shadows", &MeshRenderer::shadows)
      .Field("color", &MeshRenderer::_color)
      .Field("material", &MeshRenderer::_material)
      .Field("materials", &MeshRenderer::_materials)
      .Field("properties", &MeshRenderer::_block)
      .Operation(
          "SetColor", +[](MeshRenderer& self, Color color) { self.SetColor(color); });
}

Ref<Material> MeshRenderer::SharedMaterial(int slot) const {
  return _materials[CheckedSlot(slot, _materials.size())];
}

void MeshRenderer::SetMaterials(std::vector<Ref<Material>> materials) {
  _materials = std::move(materials);
  // Otherwise the colour from content would go on covering the first new material's.
  _color.reset();
}

Ref<Material> MeshRenderer::OwnMaterial() {
  // The copy is kept only while it is still in slot 0. Once SetMaterials has put another material
  // there, the next call copies that one.
  if (_ownMaterial && _ownMaterial == SharedMaterial()) return _ownMaterial;
  _ownMaterial = Assets::Copy(SharedMaterial());
  // The content colour moves into the copy. If it stayed here as well, it would hide later changes
  // to the copy's main colour.
  if (_color) _ownMaterial->SetMainColor(*_color);
  _color.reset();
  return _materials[0] = _ownMaterial;
}

const PropertyBlock& MeshRenderer::GetPropertyBlock(std::optional<int> slot) const {
  if (!slot) return _block;
  const size_t index = CheckedSlot(*slot, _materials.size());
  // The block list is filled lazily and may be shorter than the materials; a slot beyond its end
  // has an empty block.
  return index < _slotBlocks.size() ? _slotBlocks[index] : kEmptyBlock;
}

void MeshRenderer::SetPropertyBlock(const PropertyBlock& block, std::optional<int> slot) {
  if (!slot) {
    _block = block;
    return;
  }
  const size_t index = CheckedSlot(*slot, _materials.size());
  // Clearing a slot when no slot has a block needs no list.
  if (_slotBlocks.empty() && block.IsEmpty()) return;
  // Never shrinks, so blocks of higher slots survive a shorter list of materials.
  _slotBlocks.resize(std::max(_slotBlocks.size(), _materials.size()));
  _slotBlocks[index] = block;
}

Color MeshRenderer::GetColor() const {
  const bool hasMaterial = !_materials.empty() && _materials[0];
  // Looks in the order of precedence: the block in force, the content colour, the first material,
  // then white.
  return BlockInForce(0).GetColor(kMainColor,
                                  _color.value_or(hasMaterial ? _materials[0]->MainColor() : kWhite));
}

// Writes to the shared block, so a slot whose own block is not empty does not show it.
void MeshRenderer::SetColor(const Color& color, PropertyId property) { _block.SetColor(property, color); }

void MeshRenderer::AddTo(DrawList& list) {
  if (_placedVersion != transform().Version()) PlaceParts();
  if (!list.MayShow(_bounds)) return;
  std::optional<size_t> slot;
  Look slotLook;
  for (const PlacedPart& placed : _placed) {
    // SetMaterials may have shortened the list since the parts were placed.
    if (placed.slot >= _materials.size()) continue;
    // Rebuilds the look only when the slot differs from the previous part's: slots 0, 0, 1 build
    // two. The optional starts empty, so the first part always builds one.
    if (std::exchange(slot, placed.slot) != placed.slot) slotLook = LookOf(placed.slot);
    Look look = slotLook;
    // The renderer's own mesh was placed with the index parts.size(), so it has no overrides to
    // take.
    if (placed.part < parts.size()) {
      const MeshPart& part = parts[placed.part];
      look.color = part.color.value_or(look.color);
      look.shadows = part.shadows.value_or(look.shadows);
      if (part.outline) look.SetOutline(*part.outline);
    }
    list.Add(placed.solid, look);
  }
}

void MeshRenderer::Validate() {
  if (_materials.empty()) _materials.push_back(_material ? _material : Assets::Load<Material>("toon"));
  for (MeshPart& part : parts) {
    if (!part.mesh) throw ContentError("every part needs a mesh");
    if (part.material) {
      // An unknown material gets the index one past the end, which becomes valid as it is
      // appended. With materials {A}, a part naming B gets slot 1, and a second part naming B
      // finds slot 1 again.
      part.slot = static_cast<int>(std::ranges::find(_materials, part.material) - _materials.begin());
      if (part.slot == std::ssize(_materials)) _materials.push_back(part.material);
    }
    if (part.slot >= std::ssize(_materials)) throw ContentError("a part's slot has no material");
  }
}

void MeshRenderer::OnEnabled() {
  Running<MeshRenderer>::Add(*this);
  // Forces a new placement even if the object has not moved, so that shape changes made meanwhile
  // appear.
  _placedVersion.reset();
}

void MeshRenderer::OnDisabled() { Running<MeshRenderer>::Remove(*this); }

// One block replaces the other whole; they are not merged. An empty slot block counts as none.
const PropertyBlock& MeshRenderer::BlockInForce(size_t slot) const {
  return slot < _slotBlocks.size() && !_slotBlocks[slot].IsEmpty() ? _slotBlocks[slot] : _block;
}

Look MeshRenderer::LookOf(size_t slot) const {
  Look look(_materials[slot]);
  look.shadows = shadows;
  if (_color && slot == 0) look.color = *_color;
  if (outline) look.SetOutline(*outline);
  // Laid on last, over the material and the content colour, which is the precedence that GetColor
  // follows.
  look.Apply(BlockInForce(slot));
  return look;
}

void MeshRenderer::PlaceParts() {
  _placedVersion = transform().Version();
  _placed.clear();
  // The sphere stays centred on the object, and Place widens its radius for each solid.
  _bounds = {transform().Position(), 0};
  if (mesh) {
    Place({.mesh = mesh, .size = size, .position = center}, parts.size());
  } else if (const Ref<MeshFilter> filter = object().GetComponent<MeshFilter>()) {
    Place({.mesh = filter->mesh, .size = filter->size, .position = filter->center}, parts.size());
  }
  for (size_t index = 0; index < parts.size(); ++index) Place(parts[index], index);
}

void MeshRenderer::Place(const MeshPart& part, size_t index) {
  if (!part.mesh) return;
  // Bevels do not stretch, so they follow the smallest scale: at a scale of (2, -1, 3) a bevel is
  // multiplied by 1.
  const Vector3 scale = glm::abs(transform().WorldScale());
  // Size applies first, then rotation, then position.
  Matrix local = glm::scale(glm::mat4_cast(part.rotation), part.size);
  local[3] = Vector4(part.position, 1);
  // One pass, or two when the part is mirrored.
  for (int copy = 0; copy <= int{part.mirror}; ++copy) {
    const Solid solid(part.mesh, transform().WorldMatrix() * local, part.bevel ? part.bevel : bevel,
                      std::min({scale.x, scale.y, scale.z}));
    _placed.push_back({solid, index, static_cast<size_t>(part.slot)});
    // Reaches the solid's far side: one of radius 1 at a distance of 3 needs at least 4.
    _bounds.radius = std::max(_bounds.radius,
                              glm::distance(solid.bounds.position, _bounds.position) + solid.bounds.radius);
    // Negating the x row mirrors the finished placement across x = 0, so a part at (2, 1, 0) has
    // its copy at (-2, 1, 0).
    for (int column = 0; column < 4; ++column) local[column].x = -local[column].x;
  }
}

}  // namespace Piecemeal
