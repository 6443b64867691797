// Whether a key can hold ordinary (non-volatile) subkeys: the registry refuses to create
// one below a volatile key, which a walk must know before its first change.
#pragma once

#include "platform/services.h"

namespace tolvex {

// True when a non-volatile subkey can be created below the opened key (which the handle
// may create subkeys of). The registry tells it only by a creation: a probe subkey is
// created and deleted through its handle at once; below a volatile key it is refused and
// nothing is created. False when the probe fails in any other way, as the walk's own
// creation would. A key of the probe's name that is there already is left as it is.
bool TakesLastingSubkeys(const Services& services, KeyHandle key);

}  // namespace tolvex
