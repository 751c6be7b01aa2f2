/*
 * Appear starts one scale tween to appearScale over appearDur; its OutBack ease passes the target
 * before settling.
 */
#include "presentation/player_crown.h"

#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

void PlayerCrown::Appear() { world().tweens().Scale(transform(), appearScale, appearDur)->SetEase(platform::Ease::OutBack); }

}  // namespace quizdown
