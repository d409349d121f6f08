/*
 * Plays the sprites of an atlas, in the order of their names, as the frames of a film. Each step
 * adds unscaled time, and the target hears only of a change of picture.
 */
#include "engine/render/video_player.h"

#include "engine/core/clock.h"

namespace Engine {

VideoClip::VideoClip(std::string_view bytes)
{
    const SpriteAtlas pictures(bytes);
    for (const auto& [name, frame] : pictures.Sprites()) {
        _frames.push_back(frame);
        _length += frame->Stored().Seconds;
    }
    if (!(_length > 0))
        throw DataError("the video is empty");
}

const SpriteRef& VideoClip::FrameAt(float seconds) const
{
    for (const SpriteRef& frame : _frames) {
        // With frames of 0.5 seconds, 0.7 leaves 0.2 and then -0.3: the second frame.
        seconds -= frame->Stored().Seconds;
        if (seconds < 0)
            return frame;
    }
    return _frames.back();
}

void VideoPlayer::Play()
{
    _isPlaying = true;
    _time = 0;
    // Makes the first picture count as new on a replay too.
    _shown = nullptr;
    if (Clip)
        Show();
}

void VideoPlayer::OnFrame()
{
    if (!IsPlaying())
        return;
    _time += Time::UnscaledDelta();
    if (Loop)
        _time = std::fmod(_time, Clip->Length());
    _isPlaying = _time < Clip->Length();
    Show();
}

void VideoPlayer::Show()
{
    const SpriteRef frame = Clip->FrameAt(_time);
    if (std::exchange(_shown, frame) != frame && Target)
        Target(frame);
}

} // namespace Engine
