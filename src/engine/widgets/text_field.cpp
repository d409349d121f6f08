/*
 * Edits a line of UTF-8 text around a caret that is counted in bytes. While the field is selected
 * and usable, each frame applies the frame's input events, then claims the keyboard and then
 * redraws. Text from an input method is drawn at the caret but joins `_text` only when it arrives
 * as typed text.
 */
#include "engine/widgets/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/platform/input.h"
#include "engine/widgets/label.h"

namespace Engine {
namespace {

bool IsContinuation(char byte)
{
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

} // namespace

void TextField::SetText(std::string_view text)
{
    // Copied first, because the argument may point into `_text`, which is cleared next.
    const std::string replacement(text);
    _text.clear();
    _caret = 0;
    Insert(replacement);
    Show();
}

void TextField::OnFrame()
{
    if (IsSelected() && IsUsable())
        ReadKeyboard();
    // Asked again, because Enter or Escape may just have deselected the field.
    HoldKeyboard(IsSelected() && IsUsable());
    Show();
}

void TextField::OnDisabled()
{
    Control::OnDisabled();
    HoldKeyboard(false);
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // The composition has to leave the display first, or the offset found there would not match
    // `_text`.
    _composition.clear();
    Show();
    RectTransform& box = Display->Box();
    _caret = std::min(Display->Block().OffsetAt(box.LocalRect(), box.ScreenToLocal(event.Position)), _text.size());
    _lastEditTime = Time::RealNow();
}

void TextField::ReadKeyboard()
{
    // While a composition is open, keys belong to the input method; Backspace must not eat into
    // the text.
    for (const InputEvent& event : Shared<Input>().Events()) {
        if (event.Type == InputEvent::Kind::Text)
            Insert(event.Text);
        else if (event.Type == InputEvent::Kind::Composition)
            _composition = event.Text;
        else if (event.Type == InputEvent::Kind::KeyDown && _composition.empty())
            Press(event.Code);
    }
}

void TextField::Insert(std::string_view typed)
{
    // Characters, not bytes: "aé" has 3 bytes, one of them a continuation, which makes 2.
    auto length = std::ssize(_text) - std::count_if(_text.begin(), _text.end(), IsContinuation);
    std::string accepted;
    while (!typed.empty() && length < MaxLength) {
        const char32_t character = TakeCodePoint(typed);
        // Drops control characters such as line breaks, which keeps the text on one line.
        if (character >= U' ' && character != U'\x7f') {
            AppendUtf8(accepted, character);
            ++length;
        }
    }
    _text.insert(_caret, accepted);
    _caret += accepted.size();
    _composition.clear();
    _lastEditTime = Time::RealNow();
}

void TextField::Press(Key key)
{
    _lastEditTime = Time::RealNow();
    switch (key) {
    case Key::Backspace: {
        // At the start of the text both offsets are 0 and nothing is erased.
        const std::size_t end = std::exchange(_caret, Before(_caret));
        _text.erase(_caret, end - _caret);
        break;
    }
    case Key::Delete:
        _text.erase(_caret, After(_caret) - _caret);
        break;
    case Key::Left:
        _caret = Before(_caret);
        break;
    case Key::Right:
        _caret = After(_caret);
        break;
    case Key::Home:
        _caret = 0;
        break;
    case Key::End:
        _caret = _text.size();
        break;
    case Key::Enter:
    case Key::Escape:
        Deselect();
        break;
    case Key::None:
        break;
    }
}

std::size_t TextField::Before(std::size_t offset) const
{
    // In "aé", offset 3 steps over the continuation byte at 2 and stops at 1.
    while (offset > 0 && IsContinuation(_text[--offset])) {
    }
    return offset;
}

std::size_t TextField::After(std::size_t offset) const
{
    // At the end this reads the string's terminating zero, which is no continuation, so the loop
    // stops there.
    while (offset < _text.size() && IsContinuation(_text[++offset])) {
    }
    return offset;
}

void TextField::Show()
{
    Display->SetText(std::string(_text).insert(_caret, _composition));
    if (Placeholder)
        Placeholder->SetActive(Display->Text().empty());

    constexpr double blinkSeconds = 0.5;
    // Counted from the last edit, so the caret stays lit while the player types.
    const bool isLit = std::fmod(Time::RealNow() - _lastEditTime, 2 * blinkSeconds) < blinkSeconds;
    Caret->Node().SetActive(_holdsKeyboard && isLit);

    RectTransform& box = Display->Box();
    const Rect area = box.LocalRect();
    // Measured from the left edge of the text. In an area 200 wide with a caret of 2, a caret at
    // 230 slides the box to -32; up to 198 it stays at 0.
    const float caretX = Display->Block().CaretAt(area, _caret + _composition.size()).Min.x - area.Min.x;
    Caret->SetAnchoredPosition({caretX, 0});
    // A long text slides to the left, so that the caret stays in sight.
    box.SetAnchoredPosition({std::min(area.Size().x - Caret->Size().x - caretX, 0.0f), 0});
}

void TextField::HoldKeyboard(bool holds)
{
    // Shared by all fields: the holder renews it each frame as it may move, and a field that did
    // not hold the keyboard must leave it alone.
    auto& entryArea = Shared<Input>().TextEntryArea;
    if (holds) {
        const Rect area = Box().LocalRect();
        entryArea = Rect{Box().LocalToScreen(area.Min), Box().LocalToScreen(area.Max)};
    } else if (_holdsKeyboard) {
        entryArea.reset();
        _composition.clear();
    }
    _holdsKeyboard = holds;
}

} // namespace Engine
