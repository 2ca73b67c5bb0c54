/*
 * Gives every object a lifetime slot and releases it on destruction, which does nothing after an
 * earlier `Expire`.
 */
#include "engine/core/object.h"

#include "engine/core/errors.h"
#include "engine/core/fields/type_info.h"

namespace Piecemeal {

void ThrowNullReference() { throw NullReferenceError("The reference is empty, or its target was destroyed"); }

Object::Object() : _handle(Detail::AcquireSlot({}, this)) {}

Object::~Object() { Expire(); }

}  // namespace Piecemeal
