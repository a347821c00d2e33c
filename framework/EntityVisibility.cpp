/*
 * Hides or shows an entity and its direct children with one engine call each; children are
 * numbered from 1, and both functions return 0 in every case.
 */
#include "framework/EntityVisibility.h"

#include "engine/commands/EntityCommands.h"

int HideEntityAndChildren(TEntity* entity) {
    if (!entity) return 0;
    const int children = CountChildren(entity);
    for (int i = 1; i <= children; ++i) HideEntity(GetChild(entity, i));
    HideEntity(entity);
    return 0;
}

int ShowEntityAndChildren(TEntity* entity) {
    if (!entity) return 0;
    ShowEntity(entity);
    const int children = CountChildren(entity);
    for (int i = 1; i <= children; ++i) ShowEntity(GetChild(entity, i));
    return 0;
}
