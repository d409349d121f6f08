#pragma once

#include "engine/core/shared.h"

#include <string>

namespace Engine {

/// Shows web pages. The program installs `SystemBrowser`; without one, as in tests, nothing opens.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& url) = 0;
};

class SystemBrowser final : public Browser {
public:
    void Open(const std::string& url) override;
};

/// Opens an http or https address. An empty one does nothing; any other kind is refused with a warning, since the
/// desktop would hand it to whatever program claims it.
void OpenUrl(const std::string& url);

} // namespace Engine
