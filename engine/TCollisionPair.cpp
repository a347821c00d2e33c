/*
 * Keeps at most one rule per pair of types by overwriting a match in place, so registering a pair
 * again changes its method and response but not its place in the order.
 */
#include "engine/TCollisionPair.h"

#include "engine/TGlobal.h"

std::list<TCollisionPair> TCollisionPair::list;
std::array<std::list<TEntity*>, TCollisionPair::typeCount> TCollisionPair::ent_lists;

int TGlobal::Collisions(int srcType, int desType, int method, int response) {
    for (TCollisionPair& rule : TCollisionPair::list) {
        if (rule.src_type == srcType && rule.des_type == desType) {
            rule.col_method = method;
            rule.response = response;
            return 0;
        }
    }
    TCollisionPair rule;
    rule.src_type = srcType;
    rule.des_type = desType;
    rule.col_method = method;
    rule.response = response;
    TCollisionPair::list.push_back(rule);
    return 0;
}

int TGlobal::ClearCollisions() {
    // The entity lists per type stay as they are.
    TCollisionPair::list.clear();
    return 0;
}
