/*
 * Checks an address before it looks for a shared browser, then hands it to the desktop through
 * SDL; failures are logged, not returned to the caller.
 */
#include "engine/platform/browser.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace Engine {

void SystemBrowser::Open(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {} in a browser: {}", url, SDL_GetError());
}

void OpenUrl(const std::string& url)
{
    if (url.empty())
        return;
    // The comparison minds case, so a scheme in capitals is refused too.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        Log::Warning("Not a web address, so not opened: {}", url);
    else if (auto* browser = FindShared<Browser>())
        browser->Open(url);
}

} // namespace Engine
