// Whether a key can hold ordinary (non-volatile) subkeys: the registry refuses to create
// one below a volatile key, which a walk must know before its first change.
#pragma once

#include "platform/services.h"

namespace tolvex {

// True when a non-volatile subkey can be created below the opened key (which the handle
// may create and list subkeys of). The registry tells it only by a creation: a probe
// subkey is created and deleted through its handle at once; below a volatile key it is
// refused and nothing is created. The probe's name is "Tolvex.LastingProbe.<process
// id>.<number>", the next number when a key of that name is there already, so that no
// key there, left by an earlier run or made by anyone, can stand in for it or block it.
// Before it, the probes that earlier runs left are removed: keys whose names begin with
// "Tolvex.LastingProbe" (this form, the one name of earlier versions), which no other
// program's key has, with neither values nor subkeys; one that cannot be opened or
// removed stays. False when the probe fails in any other way, as the walk's own creation
// would.
bool TakesLastingSubkeys(const Services& services, KeyHandle key);

}  // namespace tolvex
