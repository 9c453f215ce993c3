#pragma once

namespace engine {

class ClassRegistry;

// The audio classes that content can name (Engine.Audio.AudioClip, Engine.Audio.AudioSource), and the catalogue's
// reader of "<name>.wav" files as clips. The content classes (RegisterContentClasses) must be registered before.
void RegisterAudioClasses(ClassRegistry& registry);

}  // namespace engine
