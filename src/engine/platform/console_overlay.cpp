/*
 * Draws a developer window with ImGui from two sources: log lines gathered as they are written,
 * and options read afresh from the shared console in every frame that shows them. Events pass
 * through `Takes` to the backend between frames, and `Draw` then turns them into clicks and edits.
 * The option callbacks therefore run in the middle of drawing. The controls hold no values of
 * their own: each is read with `Get` and written back with `Set` when ImGui reports an edit.
 */
#include "engine/platform/console_overlay.h"

#include "engine/platform/debug_console.h"
#include "engine/render/draw_data.h"

#include <SDL.h>
#include <imgui.h>

namespace Engine {
namespace {

// At the 501st line the oldest one goes, so a long session does not grow without end.
constexpr std::size_t MostLines = 500;

void Edit(const char* label, const DebugConsole::Action& action)
{
    if (ImGui::Button(label))
        action();
}

void Edit(const char* label, const DebugConsole::Field<int>& field)
{
    if (int value = field.Get(); ImGui::InputInt(label, &value))
        field.Set(value);
}

void Edit(const char* label, const DebugConsole::Field<float>& field)
{
    if (float value = field.Get(); ImGui::InputFloat(label, &value))
        field.Set(value);
}

/// The buffer grows with the text, since a whole saved run may be pasted.
void Edit(const char* label, const DebugConsole::Field<std::string>& field)
{
    // ImGui calls this when the text needs another length. Resizing may move the string's storage,
    // so `Buf` must be pointed at it again before ImGui writes on.
    const auto grow = [](ImGuiInputTextCallbackData* edit) {
        std::string& text = *static_cast<std::string*>(edit->UserData);
        text.resize(edit->BufTextLen);
        edit->Buf = text.data();
        return 0;
    };
    std::string text = field.Get();
    // The size counts the terminator that `std::string` keeps behind its text.
    if (ImGui::InputText(label, text.data(), text.size() + 1, ImGuiInputTextFlags_CallbackResize, grow, &text))
        field.Set(text);
}

void DrawOptions()
{
    // A copy, because an option may register others.
    const std::vector<DebugConsole::Option> options = Shared<DebugConsole>().Options;
    // Carries the state of a heading over to the options below it. With groups A, A, B the
    // headings stand at 0 and 2, and folding A skips options 0 and 1.
    bool isUnfolded = true;
    for (int index = 0; index < std::ssize(options); ++index) {
        const DebugConsole::Option& option = options[index];
        // The index keeps options with equal labels apart, as ImGui tells controls by label and
        // ID.
        ImGui::PushID(index);
        if (index == 0 || option.Group != options[index - 1].Group)
            isUnfolded = ImGui::CollapsingHeader(option.Group.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        if (isUnfolded) {
            Guard(option.Label, [&] {
                std::visit([&](const auto& control) { Edit(option.Label.c_str(), control); }, option.Control);
            });
        }
        ImGui::PopID();
    }
}

ImVec4 ColorOf(Log::Level level)
{
    if (level == Log::Level::Error)
        return {1, 0.45f, 0.4f, 1};
    return level == Log::Level::Warning ? ImVec4(1, 0.8f, 0.3f, 1) : ImVec4(0.9f, 0.9f, 0.9f, 1);
}

} // namespace

// The listener writes to `_lines` through `this`, so `_lines` must stay declared before
// `_listener`, and the overlay must stay at one address.
ConsoleOverlay::ConsoleOverlay(SDL_Window& window, SDL_Renderer& renderer)
    : _backend(window, renderer), _listener([this](Log::Level level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
          if (_lines.size() > MostLines)
              _lines.pop_front();
      })
{
}

bool ConsoleOverlay::Takes(const SDL_Event& event)
{
    // Repeats are left out, or holding F1 would make the window flicker. The event still goes on
    // to the backend, which alone decides the answer.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat)
        _isOpen = !_isOpen;
    return _backend.Feed(event);
}

bool ConsoleOverlay::WantsText() const
{
    // ImGui settles this in `NewFrame`, so the answer is that of the latest frame.
    return ImGui::GetIO().WantTextInput;
}

void ConsoleOverlay::Draw(const DrawData& frame)
{
    // The frame runs even while the window is closed, since it is what uses up the clicks and key
    // releases that the backend has gathered.
    _backend.BeginFrame();
    if (_isOpen) {
        ImGui::SetNextWindowPos({16, 16}, ImGuiCond_Once);
        ImGui::SetNextWindowSize({520, 440}, ImGuiCond_Once);
        if (ImGui::Begin("调试控制台 (F1)", &_isOpen) && ImGui::BeginTabBar("pages")) {
            if (ImGui::BeginTabItem("选项")) {
                ImGui::Text("%.0f fps, %zu draw calls, %zu quads", ImGui::GetIO().Framerate, frame.Batches.size(),
                            frame.Vertices.size() / 4);
                ImGui::Checkbox("显示调试图形", &_showsGizmos);
                DrawOptions();
                ImGui::EndTabItem();
            }
            if (ImGui::BeginTabItem("日志")) {
                DrawLog();
                ImGui::EndTabItem();
            }
            ImGui::EndTabBar();
        }
        // ImGui wants `End` whatever `Begin` answered, while the tab calls are closed only if they
        // returned true.
        ImGui::End();
    }
    _backend.EndFrame();
}

void ConsoleOverlay::DrawLog()
{
    if (ImGui::Button("清空"))
        _lines.clear();

    ImGui::BeginChild("lines");
    for (const Line& line : _lines) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.Level));
        // The format keeps percent signs in a message from being read as placeholders.
        ImGui::TextWrapped("%s", line.Text.c_str());
        ImGui::PopStyleColor();
        if (ImGui::IsItemClicked())
            ImGui::SetClipboardText(line.Text.c_str());
    }
    // Follows new lines only while the view is at the bottom, so that someone reading further up
    // is not pulled away.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

} // namespace Engine
