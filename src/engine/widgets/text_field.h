#pragma once

#include "engine/widgets/control.h"

namespace Engine {

class Label;
enum class Key;

/// One line of text that the player types, with an input method or without. It has the keyboard from a press on it
/// until Enter, Escape or a press elsewhere.
class TextField final : public Control {
public:
    /// Left-aligned, not wrapped and not rich, inside a rectangle that clips it.
    Handle<Label> Display;
    /// A child of the display.
    Handle<RectTransform> Caret;
    /// Shown while the field is empty; optional.
    Handle<SceneObject> Placeholder;
    /// In characters.
    int MaxLength = 64;
    DESCRIBE_DERIVED(Control, Display, Caret, Placeholder, MaxLength)

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void ReadKeyboard();
    void Insert(std::string_view typed);
    void Press(Key key);
    std::size_t Before(std::size_t offset) const;
    std::size_t After(std::size_t offset) const;
    void Show();
    void HoldKeyboard(bool holds);

    std::string _text;
    /// What the input method shows at the caret; not yet part of the text.
    std::string _composition;
    std::size_t _caret = 0;
    double _lastEditTime = 0;
    bool _holdsKeyboard = false;
};

} // namespace Engine

using Engine::TextField;
