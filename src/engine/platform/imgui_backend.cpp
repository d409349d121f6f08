/*
 * Joins ImGui to SDL: events and window state go in, and triangles come out through the SDL
 * renderer. `Feed` gathers input between frames, `BeginFrame` hands it to ImGui, the caller then
 * builds its windows, and `EndFrame` draws them and lets go of released keys. The state lives in
 * ImGui's current context, which the constructor creates and the destructor destroys, so no ImGui
 * call may come before or after that.
 */
#include "engine/platform/imgui_backend.h"

#include "engine/core/clock.h"
#include "engine/platform/font_finder.h"

#include <SDL.h>
#include <imgui.h>
#include <span>

namespace Engine {
namespace {

constexpr float FontSize = 22;

// `KeysDown` is indexed by SDL scancode, and this table tells ImGui where to find the keys it uses
// for editing. Letters are here for shortcuts; typed text comes by `SDL_TEXTINPUT`.
constexpr std::pair<ImGuiKey, SDL_Scancode> Keys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},
    {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},
    {ImGuiKey_Z, SDL_SCANCODE_Z},
};

const char* ClipboardText(void*)
{
    // ImGui does not free the text it is given, so it is kept here until the next call replaces
    // it.
    static std::unique_ptr<char, void (*)(void*)> text(nullptr, SDL_free);
    text.reset(SDL_GetClipboardText());
    return text.get();
}

std::shared_ptr<SDL_Texture> MakeFont(SDL_Renderer& renderer, ImFontAtlas& fonts)
{
    // If no font is found, ImGui puts its built-in one into the atlas, which has no Chinese
    // characters.
    if (const std::optional<FontFile> file = FindChineseFont("Noto Sans CJK SC", false)) {
        ImFontConfig config;
        config.FontNo = file->Index;
        // One sample across keeps the atlas smaller, which counts with the thousands of glyphs in
        // the full Chinese range.
        config.OversampleH = 1;
        fonts.AddFontFromFileTTF(file->Path.c_str(), FontSize, &config, fonts.GetGlyphRangesChineseFull());
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);

    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels, 4 * width);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The texture has its own copy by now, so the pixels in main memory can go.
    fonts.ClearTexData();
    return {texture, SDL_DestroyTexture};
}

} // namespace

ImGuiBackend::ImGuiBackend(SDL_Window& window, SDL_Renderer& renderer) : _window(window), _renderer(renderer)
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    io.GetClipboardTextFn = ClipboardText;
    io.SetClipboardTextFn = [](void*, const char* text) { SDL_SetClipboardText(text); };
    for (const auto& [key, scancode] : Keys)
        io.KeyMap[key] = scancode;
    // The atlas must be built before the first `NewFrame`.
    _font = MakeFont(renderer, *io.Fonts);
}

ImGuiBackend::~ImGuiBackend()
{
    ImGui::DestroyContext();
}

// ImGui looks at keys and buttons once a frame, so one that is pressed counts as held until that frame is over.
bool ImGuiBackend::Feed(const SDL_Event& event)
{
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_KEYDOWN:
        io.KeysDown[event.key.keysym.scancode] = true;
        return io.WantCaptureKeyboard;
    case SDL_KEYUP:
        // The release waits for `EndFrame`, or a key pressed and released between two frames would
        // never be seen. It is not claimed, so the game learns of releases even while the console
        // has the keyboard.
        _releasedKeys.push_back(event.key.keysym.scancode);
        return false;
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(event.text.text);
        return io.WantCaptureKeyboard;
    case SDL_MOUSEBUTTONDOWN:
        // Gathers with `|=`, so that another button pressed later in the same frame does not erase
        // a left click.
        _wasClicked |= event.button.button == SDL_BUTTON_LEFT;
        return io.WantCaptureMouse;
    case SDL_MOUSEWHEEL:
        io.MouseWheel += event.wheel.preciseY;
        return io.WantCaptureMouse;
    default:
        return false;
    }
}

void ImGuiBackend::BeginFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    SDL_Point size{};
    SDL_Point mouse{};
    SDL_GetWindowSize(&_window, &size.x, &size.y);
    const bool isHeld = (SDL_GetMouseState(&mouse.x, &mouse.y) & SDL_BUTTON_LMASK) != 0;

    io.DisplaySize = {static_cast<float>(size.x), static_cast<float>(size.y)};
    // ImGui needs a time step above 0, which a paused or very short frame might not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    io.MousePos = {static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
    // The exchange stands first so that it runs even while the button is held; behind the `||` it
    // could be skipped and leave an old click for a later frame.
    io.MouseDown[0] = std::exchange(_wasClicked, false) || isHeld;
    io.KeyCtrl = io.KeysDown[SDL_SCANCODE_LCTRL] || io.KeysDown[SDL_SCANCODE_RCTRL];
    io.KeyShift = io.KeysDown[SDL_SCANCODE_LSHIFT] || io.KeysDown[SDL_SCANCODE_RSHIFT];
    ImGui::NewFrame();
}

void ImGuiBackend::EndFrame()
{
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    for (const int key : std::exchange(_releasedKeys, {}))
        io.KeysDown[key] = false;

    int pixelsAcross = 0;
    SDL_GetRendererOutputSize(&_renderer, &pixelsAcross, nullptr);
    // ImGui lays out in window units, but the renderer counts pixels. A window 800 wide with an
    // output of 1600 gives a density of 2.
    const float density = static_cast<float>(pixelsAcross) / io.DisplaySize.x;
    SDL_RenderSetScale(&_renderer, density, density);

    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& edges = command.ClipRect;
            // `ClipRect` holds two corners, not a size: (10, 20, 110, 70) becomes a rectangle of
            // 100 by 50 at (10, 20).
            const SDL_Rect clip{static_cast<int>(edges.x), static_cast<int>(edges.y),
                                static_cast<int>(edges.z - edges.x), static_cast<int>(edges.w - edges.y)};
            if (SDL_RectEmpty(&clip))
                continue;
            SDL_RenderSetClipRect(&_renderer, &clip);
            // Position, colour and texture coordinates lie interleaved in one vertex, hence the
            // same stride three times. The font atlas serves for every command, as it also holds
            // the white pixel for plain shapes; a command's own texture is not looked at.
            SDL_RenderGeometryRaw(&_renderer, _font.get(), &vertices->pos.x, sizeof *vertices,
                                  reinterpret_cast<const SDL_Color*>(&vertices->col), sizeof *vertices, &vertices->uv.x,
                                  sizeof *vertices, list->VtxBuffer.Size, list->IdxBuffer.Data + command.IdxOffset,
                                  static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Clip and scale are renderer state and would otherwise carry over to whatever is drawn next.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_RenderSetScale(&_renderer, 1, 1);
}

} // namespace Engine
