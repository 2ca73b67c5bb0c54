#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/scene/assets.h"

namespace Piecemeal {
namespace {

const PropertyBlock kEmptyBlock;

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
      .Operation("SetColor", &MeshRenderer::SetColor);
}

Ref<Material> MeshRenderer::SharedMaterial(int slot) const {
  return _materials[CheckedSlot(slot, _materials.size())];
}

void MeshRenderer::SetMaterials(std::vector<Ref<Material>> materials) {
  _materials = std::move(materials);
  _color.reset();
}

Ref<Material> MeshRenderer::OwnMaterial() {
  if (_ownMaterial && _ownMaterial == SharedMaterial()) return _ownMaterial;
  Destroy(std::exchange(_ownMaterial, Assets::Copy(SharedMaterial())));
  if (_color) _ownMaterial->SetMainColor(*_color);
  _color.reset();
  return _materials[0] = _ownMaterial;
}

const PropertyBlock& MeshRenderer::GetPropertyBlock(std::optional<int> slot) const {
  if (!slot) return _block;
  const size_t index = CheckedSlot(*slot, _materials.size());
  return index < _slotBlocks.size() ? _slotBlocks[index] : kEmptyBlock;
}

void MeshRenderer::SetPropertyBlock(const PropertyBlock& block, std::optional<int> slot) {
  if (!slot) {
    _block = block;
    return;
  }
  const size_t index = CheckedSlot(*slot, _materials.size());
  if (_slotBlocks.empty() && block.IsEmpty()) return;
  _slotBlocks.resize(std::max(_slotBlocks.size(), _materials.size()));
  _slotBlocks[index] = block;
}

Color MeshRenderer::GetColor() const {
  const bool hasMaterial = !_materials.empty() && _materials[0];
  return BlockInForce(0).GetColor(kMainColor,
                                  _color.value_or(hasMaterial ? _materials[0]->MainColor() : kWhite));
}

void MeshRenderer::SetColor(const Color& color) { _block.SetColor(kMainColor, color); }

void MeshRenderer::Validate() {
  if (_materials.empty()) _materials.push_back(_material ? _material : Assets::Load<Material>("toon"));
  for (const MeshPart& part : parts) {
    if (part.material && std::ranges::count(_materials, part.material) == 0)
      _materials.push_back(part.material);
  }
}

void MeshRenderer::OnDestroyed() { Destroy(_ownMaterial); }

const PropertyBlock& MeshRenderer::BlockInForce(size_t slot) const {
  return slot < _slotBlocks.size() && !_slotBlocks[slot].IsEmpty() ? _slotBlocks[slot] : _block;
}

}  // namespace Piecemeal
