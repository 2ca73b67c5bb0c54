/*
 * Describes the interactable flag and its setter by name, for derived controls too.
 */
#include "engine/ui/controls/control.h"

namespace Piecemeal {

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::_interactable).Operation("SetInteractable", &Control::SetInteractable);
}

}  // namespace Piecemeal
