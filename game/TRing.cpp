/*
 * Allocates a ring object under shared ownership and sets nothing on it.
 */
#include "game/TRing.h"

std::shared_ptr<TRing> TRing::Create() { return std::make_shared<TRing>(); }
