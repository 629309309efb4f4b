#pragma once
// The named sounds of the game that the audio toolkit plays by name (the pick-up, the babies, doors, the
// bell, the scares), with their lengths. Every chapter scene registers the whole list when it is built; the
// catalogue belongs to the running engine, so registering again replaces the same items.
namespace scenes {

void RegisterGameAudio();

}  // namespace scenes
