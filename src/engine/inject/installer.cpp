/*
 * Runs a list of installer assets on one container, each under its own guard; a later one can
 * replace what an earlier one bound.
 */
#include "engine/inject/installer.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"

namespace Piecemeal {

void InstallerList::Describe(Type<InstallerList>& type) {
  type.Field("installers", &InstallerList::installers);
}

void InstallerList::InstallBindings(Container& container) {
  for (const Ref<InstallerAsset>& installer : installers) {
    Guarded(this, [&] { installer->InstallBindings(container); });
  }
}

}  // namespace Piecemeal
