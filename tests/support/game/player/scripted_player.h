#pragma once

namespace Player {

/// Plays the running game as a steady, unimaginative person would: one building at a time, by a fixed build order. It
/// sees what the screen shows, makes only the moves of `Moves`, and turns down everything that the game gives away.
class ScriptedPlayer {
public:
    /// Call it between frames. It answers draws and dialogs at once, and otherwise acts every few seconds of play.
    void Play();

private:
    float _nextTurn = 0;
};

} // namespace Player
