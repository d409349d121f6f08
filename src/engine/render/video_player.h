#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <functional>

namespace Engine {

/// A silent film as a sequence of pictures, each with its own duration: the asset at "Video/<name>.mp4".
class VideoClip final : public Asset {
public:
    /// Throws `DataError` when the bytes are not a whole clip.
    explicit VideoClip(std::string_view bytes);

    float Length() const { return _length; }
    /// The last picture for any time beyond the end.
    const SpriteRef& FrameAt(float seconds) const;

private:
    std::vector<SpriteRef> _frames;
    float _length = 0;
};

/// Plays a clip in real time, so also while the game is paused, and hands each new picture to its target.
class VideoPlayer final : public Component {
public:
    std::shared_ptr<const VideoClip> Clip;
    bool Loop = false;
    std::function<void(const SpriteRef&)> Target;

    /// From the beginning; the first picture reaches the target inside the call.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying && Clip; }

    void OnFrame() override;

private:
    void Show();

    bool _isPlaying = false;
    float _time = 0;
    SpriteRef _shown;
};

} // namespace Engine
