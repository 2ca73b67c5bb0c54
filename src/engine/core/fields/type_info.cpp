/*
 * Fills, copies, wires and checks objects through the descriptions their classes declare. Fields
 * read and write themselves through an untyped pointer, so the description must match the object
 * behind it. Wires from content and wires from a copied object end in the same attaching step,
 * which connects the event and stores the wire on its source. Copying and validation reach the
 * description through the object, so its type must be set by then.
 */
#include "engine/core/fields/type_info.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace Piecemeal {
namespace {

Wire ReadWire(const FieldInfo& event, const std::type_info* argument, const ContentValue& value) {
  value.AllowOnly({"target", "call", "with"});
  const ContentValue call = value.Member("call");
  const std::string& text = call.AsText();
  // Splitting at the last dot lets the type keep its namespaces: "Farm.Windmill.Turn" gives
  // "Farm.Windmill" and "Turn".
  const size_t dot = text.rfind('.');
  if (dot == std::string::npos) call.Fail("expected \"Type.Operation\"");

  const std::optional<ContentValue> path = value.Find("target");
  Object& target = value.Source().FollowTo(value, path ? path->AsText() : ".", text.substr(0, dot));
  const OperationInfo* operation = target.GetType().FindOperation(text.substr(dot + 1));
  if (!operation) call.Fail(fmt::format("there is no operation \"{}\"", text));

  Wire wire{&event, target, operation, {}};
  // An argument under "with" wins over the event's own. Without one, the event must carry exactly
  // the operation's type, as no conversion is tried.
  if (const std::optional<ContentValue> with = value.Find("with")) {
    if (!operation->argument) with->Fail("the operation takes no argument");
    wire.argument = operation->readArgument(*with);
  } else if (operation->argument && (!argument || *argument != *operation->argument)) {
    call.Fail("the operation needs an argument: give it under \"with\"");
  }
  return wire;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& id)
    : id(&id), fullName(FullTypeName(id)), name(SimpleTypeName(id)) {}

std::unique_ptr<Object> TypeInfo::Create() const {
  if (!construct) throw InvalidOperationError(fmt::format("{} is abstract", fullName));
  std::unique_ptr<Object> object(construct());
  // The base constructor leaves the type null and `GetType` dereferences it unchecked, so it is
  // set before anyone else gets the object.
  object->_type = this;
  return object;
}

// Wires keep the returned pointer, so `operations` must not grow or shrink once wires exist.
const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  const auto found = std::ranges::find(operations, operation, &OperationInfo::name);
  return found == operations.end() ? nullptr : &*found;
}

void TypeInfo::ReadField(void* self, std::string_view field, const ContentValue& value) const {
  const auto found = std::ranges::find(fields, field, &FieldInfo::Name);
  if (found == fields.end()) value.Fail(fmt::format("{} has no such field", name));
  (*found)->Read(self, value);
}

void TypeInfo::ReadRecord(void* self, const ContentValue& record) const {
  for (const auto& [field, value] : record.Members()) ReadField(self, field, value);
  // Waits for the last member, so a record may list its members in any order.
  for (const Requirement& requirement : requirements) {
    if (!requirement.isMet(self)) record.Fail(fmt::format("\"{}\" is missing", requirement.field));
  }
}

void TypeInfo::WriteRecord(const void* self, const ContentWriter& writer) const {
  writer.BeginRecord();
  for (const auto& field : fields) field->Write(self, writer);
}

void TypeInfo::RemapRecord(void* self, const CopyMap& copies) const {
  for (const auto& field : fields) field->Remap(self, copies);
}

void TypeInfo::CopyFields(Object& copy, const Object& original, const CopyMap& copies) {
  for (const auto& field : original.GetType().fields) field->Copy(&copy, &original);
  // Remapping works on the values already in the copy, so it has to follow the loop above.
  original.GetType().RemapRecord(&copy, copies);
  // Taken by value, so the original keeps its own wires.
  for (Wire wire : original._wires) {
    // A target outside the copied tree is not in the map and stays shared: both original and copy
    // then call the same object.
    if (const auto found = copies.find(wire.target.Get()); found != copies.end()) wire.target = found->second;
    // `ReadWire` stores an argument only for an operation that takes one; the others may have no
    // remap function.
    if (wire.argument.has_value()) wire.operation->remapArgument(wire.argument, copies);
    Attach(copy, std::move(wire));
  }
}

void TypeInfo::ReadWires(Object& source, const FieldInfo& event, const std::type_info* argument,
                         const ContentValue& value) {
  // A lone record counts as a list of one.
  for (const ContentValue& item : value.IsList() ? value.Items() : std::vector{value}) {
    Attach(source, ReadWire(event, argument, item));
  }
}

void TypeInfo::Validate(Object& object, const ContentSource& source) {
  const TypeInfo& type = object.GetType();
  try {
    // Runs before the requirements are tested, because it may fill references that content left
    // empty.
    object.Validate();
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}, {}: {}", source.Place(), type.name, error.what()));
  }
  for (const Requirement& requirement : type.requirements) {
    if (requirement.isMet(&object)) continue;
    throw ContentError(
        fmt::format("{}, field \"{}.{}\": must be set", source.Place(), type.name, requirement.field));
  }
}

void TypeInfo::Attach(Object& source, Wire wire) {
  // Connecting comes first, since the move below empties the wire.
  wire.event->Connect(&source, wire);
  source._wires.push_back(std::move(wire));
}

}  // namespace Piecemeal
