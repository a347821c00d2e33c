/*
 * Reapplies a boxer's hidden outlines; a null owner does nothing.
 */
#include "game/BoxerMeshSequences.h"

#include "game/TBoxer.h"

void KeepOutlinesHidden(TGameObject* owner) {
    auto* boxer = dynamic_cast<TBoxer*>(owner);
    if (boxer && boxer->cel_lines_are_hidden) boxer->HideCelLines();
}
