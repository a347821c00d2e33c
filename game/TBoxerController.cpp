#include "game/TBoxerController.h"

int TBoxerController::SetOtherBoxer(const std::string& key) {
    other_boxer_key = key;
    return 0;
}
