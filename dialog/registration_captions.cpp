// Before installing changes anything: the captions it would write, held against the
// reading of the settings file that the list was filled from.
#include "dialog/caption_refusal.h"
#include "dialog/fmain.h"
#include "registration/walk_plan.h"

namespace tolvex {

bool Fmain::CaptionsMayBeWritten(const CommandWalkPlan& plan) {
    const auto refused = RefusedPlanCaption(settings_, plan);
    if (!refused) return true;
    services_.toolkit.ShowMessage(CaptionRefusalMessage(*refused), MessageIcon::Error);
    return false;
}

}  // namespace tolvex
