/*
 * Builds a player from its avatar and controller keys, leaving the score at 0.
 */
#include "game/TPlayer.h"

std::shared_ptr<TPlayer> TPlayer::Create(const std::string& avatar, const std::string& controller) {
    auto player = std::make_shared<TPlayer>();
    player->SetAvatar(avatar);
    player->SetController(controller);
    return player;
}
