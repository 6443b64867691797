// Before installing changes anything: the captions it would write, held against the
// settings file.
#include <vector>

#include "dialog/caption_refusal.h"
#include "dialog/fmain.h"
#include "settings/caption_check.h"
#include "settings/settings_file.h"

namespace tolvex {

bool Fmain::CaptionsMayBeWritten() {
    CheckList& list = form_.Installs();
    std::vector<CaptionToWrite> captions;
    for (const CommandKeyPlace& place : kCommandKeys) {
        const int item = place.command - 1;
        if (WalkWritesKey(true, place, list.ItemData(item))) {
            captions.push_back({place.command, list.ItemText(item)});
        }
    }
    const auto refused = FindRefusedCaption(services_, IniFilePath(services_), captions);
    if (!refused) return true;
    services_.toolkit.ShowMessage(CaptionRefusalMessage(*refused), MessageIcon::Error);
    return false;
}

}  // namespace tolvex
