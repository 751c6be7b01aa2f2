/*
 * Hands this scene's loop to the sound service at start.
 */
#include "presentation/scene_music.h"

#include "platform/world.h"

namespace quizdown {

void SceneMusic::Start() { world().sound().PlayMusic(loop); }

}  // namespace quizdown
