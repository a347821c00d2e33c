#pragma once

class TEntity;

// Hides the entity's direct children (each its own flag), then the entity; deeper descendants keep
// their flags. Nothing for no entity.
int HideEntityAndChildren(TEntity* entity);

// Shows the entity, then each of its direct children, also one hidden on its own. Nothing for no entity.
int ShowEntityAndChildren(TEntity* entity);
