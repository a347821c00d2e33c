#include "engine/TPivot.h"

TPivot* TPivot::CreatePivot(TEntity* parent) {
    auto* pivot = new TPivot();
    pivot->class_name = "Pivot";
    pivot->AddParent(parent);
    pivot->EntityListAdd(entity_list);
    pivot->RebuildMatrices();
    return pivot;
}

TPivot* TPivot::CopyEntity(TEntity* parent) {
    auto* copy = new TPivot();
    CopyInto(copy, parent);
    return copy;
}
