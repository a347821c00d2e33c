/*
 * Makes pivots, new or copied, and hands placing and copying to the entity base.
 */
#include "engine/TPivot.h"

TPivot* TPivot::CreatePivot(TEntity* parent) {
    auto* pivot = new TPivot();
    pivot->class_name = "Pivot";
    pivot->Place(parent);
    return pivot;
}

TPivot* TPivot::CopyEntity(TEntity* parent) {
    auto* copy = new TPivot();
    CopyInto(copy, parent);
    return copy;
}
